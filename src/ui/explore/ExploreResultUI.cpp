/*
 * Fills the end screen of an explore run from the run's record and brings it into view on one
 * timeline. Setup is the entry: it looks up the record, shows the winning or losing parts, has the
 * reward lines written and then starts the entrance. PlayResultAnimation reads what the earlier
 * steps stored, namely the reward level from ShowRewardConditions and the wings and outcome from
 * Setup, so it has to run after them. The timeline is built with a running start time, which is
 * why icons, condition lines and the closing blocks follow one another.
 */
#include "ui/explore/ExploreResultUI.h"

#include <algorithm>

#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "config/ChapterInfoCfg.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "explore/map/ExploreRecordSystem.h"
#include "ui/explore/DialogTexts.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/home/RewardLevelTxt.h"
#include "ui/roles/RoleChipView.h"

namespace quillfen {
namespace {

// Returns a pointer into the chapter's own config, or null when the record, the chapter or its
// condition list is absent. Callers test for null and must not keep the pointer beyond the
// config's life.
const std::vector<ChapterRewardCondition>* ConditionsOf(const ExploreRecordSystem* record) {
    const ChapterInfoCfg* chapter = record ? record->GetChapterInfo() : nullptr;
    return chapter && chapter->rewardConditions ? &*chapter->rewardConditions : nullptr;
}

}  // namespace

void ExploreResultUI::BindReferences(engine::PrefabReferences& r) {
    RunResultScreen::BindReferences(r);
    r.Bind("titleTxt", titleTxt);
    r.Bind("defeatGroup", defeatGroup);
    r.BindList("loseWings", loseWings);
    r.BindList("rewardLevelIcons", rewardLevelIcons);
    r.BindList("rewardLevelTxts", rewardLevelTxts);
}

void ExploreResultUI::Update(float /*deltaSeconds*/) {
    if constexpr (kDeveloperReplay) {
        // Development builds replay the entrance, with the lose wings, while W is held.
        if (Platform().KeyHeld(DeviceKey::W)) {
            // This overwrites the wings Setup chose, while isWin_ and rewardLevel_ stay. After a
            // won run the replay therefore still places the win effects and the same icons.
            activeWings_ = loseWings;
            PlayResultAnimation();
        }
    }
}

void ExploreResultUI::Setup(bool win) {
    isWin_ = win;
    dialogscreens::SetShown(roleChipViewTmpl.Get(), false);
    if (engine::Node* mark = upgradableTmpl.Get()) mark->SetActive(false);
    record_ = BattleRuntime::GetOptionalSystem<ExploreRecordSystem>(ExploreRecordSystem::ClassName);
    // Without the run's record there is nothing to read: the screen shows a run that earned nothing.
    if (!record_) engine::Log::Error("ui", "ExploreResultUI: no explore record in the battle; nothing earned is shown");
    ShowEvaluateForPlatform();
    if (engine::Button* b = restartBtn.Get()) b->GetNode().SetActive(!win);
    if (engine::Node* n = victoryGroup.Get()) n->SetActive(win);
    // The run is won by reaching the map's end with life left, whatever its final fight: the banner says which.
    if (engine::Text* t = titleTxt.Get(); t && win) {
        auto* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>();
        const BattleData* data = mode ? mode->GetBattleData() : nullptr;
        // ClearedKey needs battle data that says the last fight was lost. When the mode system or
        // its data is absent, the banner falls back to WonFinalKey.
        t->SetText(Localization::GetText(data && !data->LastWin ? ClearedKey : WonFinalKey));
    }
    if (engine::Node* n = defeatGroup.Get()) n->SetActive(!win);
    ConnectButtons();
    ShowRewards(record_ ? record_->GetExpReward() : 0, record_ ? record_->GetGemReward() : 0);
    // Chosen before PlayResultAnimation, which passes activeWings_ to PlaceWings and does not look
    // at the outcome for them.
    activeWings_ = win ? winWings : loseWings;
    ShowDropRoles(record_ ? record_->GetDroppedRoleCards() : RoleCards{});
    ShowRewardConditions();
    SetupStatistics();
    PlayResultAnimation();
    StartRaiseEffectSortingOrder();
}

void ExploreResultUI::ShowRewardConditions() {
    // The reward level is the zero-based index of the highest level reached, so -1 means none.
    rewardLevel_ = record_ ? record_->GetRewardLevel() : -1;
    const std::vector<ChapterRewardCondition>* conditions = ConditionsOf(record_);
    for (std::size_t i = 0; i < rewardLevelTxts.size(); ++i) {
        RewardLevelTxt* line = rewardLevelTxts[i].Get();
        if (!line) continue;
        if (!conditions || i >= conditions->size()) {
            // A line the chapter has no condition for says nothing: it stays hidden.
            line->GetNode().SetActive(false);
            continue;
        }
        line->Setup((*conditions)[i], static_cast<int>(i) <= rewardLevel_);
    }
}

void ExploreResultUI::PlayResultAnimation() {
    engine::Node* self = NodePtr();
    if (!self) return;
    // Everything is hidden first and only the entries that take part are switched on again below.
    // Icons above the reached level and lines without a condition thus stay hidden, also on a
    // replay.
    for (const auto& icon : rewardLevelIcons) dialogscreens::SetShown(icon.Get(), false);
    for (const auto& line : rewardLevelTxts) dialogscreens::SetShown(line.Get(), false);

    engine::Sequence timeline = engine::Tweens::NewSequence();
    PlaceFrameFade(timeline);
    PlaceWings(timeline, activeWings_);
    if (isWin_) PlaceWinEffects(timeline);

    // Each entry adds 0.1 to this time and starts at the value before the addition. With reward
    // level 1, at least two icons and three lines, the icons start at 0.9 and 1.0, the lines at
    // 1.1, 1.2 and 1.3, and PlaceBlocks receives 1.4.
    float at = 0.9f;
    // The +1 turns the level index into a count, so -1 gives no icons. The cap keeps a level
    // higher than the template's icon list from indexing past its end.
    const int shownIcons = std::min(rewardLevel_ + 1, static_cast<int>(rewardLevelIcons.size()));
    for (int k = 0; k < shownIcons; ++k) {
        engine::Image* icon = rewardLevelIcons[static_cast<std::size_t>(k)].Get();
        at += 0.1f;
        if (!icon) continue;
        icon->GetNode().SetActive(true);
        icon->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        icon->GetNode().SetLocalScale({4.0f, 4.0f, 4.0f});
        // The tween callbacks run later, when the icon may be gone, so they hold a reference they
        // test on every call instead of the raw pointer.
        engine::ComponentRef<engine::Image> ref(icon);
        timeline.Insert(at - 0.1f, engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                         [ref](float a) {
                                                             if (ref) ref->SetAlpha(a);
                                                         },
                                                         1.0f, 0.2f));
        timeline.Insert(at - 0.1f, engine::Tweens::Scale(icon->GetNode(), 1.0f, 0.2f));
    }
    const std::vector<ChapterRewardCondition>* conditions = ConditionsOf(record_);
    for (std::size_t j = 0; j < rewardLevelTxts.size(); ++j) {
        RewardLevelTxt* line = rewardLevelTxts[j].Get();
        at += 0.1f;
        // A skipped line has already taken its 0.1 slot, so the blocks after it start at the same
        // time however many lines are shown.
        if (!line || !conditions || j >= conditions->size()) continue;
        engine::Node& node = line->GetNode();
        node.SetActive(true);
        if (engine::CanvasGroup* group = line->canvasGroup.Get()) group->SetAlpha(0.0f);
        // The slide ends at x 50, so x goes back to 0 here; otherwise a second run would start
        // where the first one ended. The line keeps its own height.
        node.SetLocalPosition({0.0f, node.LocalPosition().y, 0.0f});
        engine::ComponentRef<engine::CanvasGroup> group = line->canvasGroup;
        timeline.Insert(at - 0.1f, engine::Tweens::LocalMoveX(node, 50.0f, 0.3f));
        timeline.Insert(at - 0.1f, engine::Tweens::Float([group] { return group ? group->Alpha() : 0.0f; },
                                                         [group](float a) {
                                                             if (group) group->SetAlpha(a);
                                                         },
                                                         1.0f, 0.3f));
    }
    PlaceBlocks(timeline, at);
    timeline.SetLink(*self);
    HideStatisticsAtOnce();
}

}  // namespace quillfen
