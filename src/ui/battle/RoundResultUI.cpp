/*
 * Shows one of two outcome groups and, for a lost fight, the life it cost. Opening starts the
 * banner sequence shared with FightStartUI; Show then calls Setup on the opened banner to fill in
 * the outcome.
 */
#include "ui/battle/RoundResultUI.h"

#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/battle/FightStartUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void RoundResultUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("canvasGroup", canvasGroup);
    r.Bind("winGroup", winGroup);
    r.Bind("loseGroup", loseGroup);
    r.Bind("lifeLostTxt", lifeLostTxt);
}

void RoundResultUI::OnOpen() {
    UIBase::OnOpen();
    FightStartUI::PlayBanner(*this, canvasGroup.Get());
}

void RoundResultUI::Setup(bool win) {
    if (engine::Node* group = winGroup.Get()) group->SetActive(win);
    if (engine::Node* group = loseGroup.Get()) group->SetActive(!win);
    // A lost fight says what it cost: the life the enemies left standing took.
    if (engine::Text* t = lifeLostTxt.Get()) {
        const BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>();
        const int lost = world ? world->GetLastLifeLost() : 0;
        // With 3 lives lost in a defeat the text is formatted with "3". A win or a loss of zero
        // writes an empty string, which clears whatever an earlier defeat left in a reused banner.
        t->SetText(!win && lost > 0 ? LocalizedText::Format("UI_RoundLifeLost", {std::to_string(lost)}) : std::string());
    }
}

void RoundResultUI::Show(bool win) {
    if (RoundResultUI* banner = UIManager::Open<RoundResultUI>()) banner->Setup(win);
}

}  // namespace quillfen
