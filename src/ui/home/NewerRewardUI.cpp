/*
 * Shows the new-player rewards and, on the claim, hands them out and lets the round go on. Show
 * opens the screen and passes the rows to Setup, which writes the title and adds one item per row.
 * The claim button is bound in OnOpen and released in OnClose. The rows given to Setup are for
 * display; the grant itself is left to the reward system.
 */
#include "ui/home/NewerRewardUI.h"

#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundOverState.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "ui/framework/UIManager.h"
#include "core/Localization.h"
#include "ui/home/HomeServices.h"
#include "ui/shop/ShopText.h"

namespace quillfen {

void NewerRewardUI::Show(const std::vector<const NewerRewardCfg*>& rows) {
    // If the UI manager gives no screen, the rows are dropped and nothing is shown.
    if (NewerRewardUI* screen = UIManager::Open<NewerRewardUI>()) screen->Setup(rows);
}

void NewerRewardUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("title", title);
    r.Bind("tip", tip);
    r.Bind("button", button);
    r.Bind("rewardItemTmpl", rewardItemTmpl);
    r.Bind("rewardContent", rewardContent);
}

void NewerRewardUI::OnOpen() {
    UIBase::OnOpen();
    buttons_.Click(button.Get(), [this] { OnClickClaim(); });
}

void NewerRewardUI::OnClose() {
    UIBase::OnClose();
    // A tap during the closing fade must not grant the rewards a second time.
    buttons_.Clear();
}

void NewerRewardUI::Setup(const std::vector<const NewerRewardCfg*>& rows) {
    // The title counts the help given this run ("1 of 2"): the one on screen is the next after those claimed.
    if (engine::Text* t = title.Get()) {
        const auto* rewards = BattleRuntime::GetOptionalSystem<NewbieRewardSystem>();
        // Without the reward system the count starts from 0, so the title shows 1 as the current
        // help.
        const int given = rewards ? rewards->GetHelpTimes() : 0;
        t->SetText(ShopText::Format(Localization::GetText("UI_Newer_Count"),
                                    {Localization::GetText("UI_Newer_Title"), std::to_string(given + 1),
                                     std::to_string(NewbieRewardSystem::MaxHelpTimes)}));
    }
    NewerRewardItem* tmpl = rewardItemTmpl.Get();
    engine::Node* content = rewardContent.Get();
    if (!tmpl || !content) return;
    // The template is hidden so that it does not appear as a reward itself; each copy is therefore
    // switched on below, and null rows get no entry.
    tmpl->GetNode().SetActive(false);
    for (const NewerRewardCfg* row : rows) {
        if (!row) continue;
        engine::Node* entry = content->AddChild(tmpl->GetNode().Clone());
        entry->SetLocalPosition({0, 0, 0});
        entry->SetLocalScale({1, 1, 1});
        entry->SetActive(true);
        if (auto* item = entry->GetComponent<NewerRewardItem>()) item->Setup(*row);
    }
}

// The grant comes first, while the round is still waiting, then the round moves to its over state
// and the screen closes. A missing reward system is logged but does not stop the other two steps,
// so the round is not left waiting behind a screen that grants nothing.
void NewerRewardUI::OnClickClaim() {
    if (auto* rewards = BattleRuntime::GetSystem<NewbieRewardSystem>()) {
        rewards->GrantNewbieRewards();
    } else {
        engine::Log::Error(HomeServices::kChannel, "the battle has no new-player reward system to grant from");
    }
    if (auto* world = BattleRuntime::GetSystem<BattleWorld>())
        world->GetStateMachine().ChangeState(&RoundOverState::Instance());
    Close();
}

}  // namespace quillfen
