/*
 * Fills the result screen of an endless run from two sources: the run's save gives the wave and
 * the board roles, the endless record gives the rewards, gem bonus and role cards. Setup first
 * hides the templates, then fills the texts and lists, and starts the animation last. Either
 * source may be absent, and the screen then shows zeros or empty lists in its place. Shared parts
 * such as the statistics, rewards and buttons come from RunResultScreen.
 */
#include "ui/explore/EndlessResultUI.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "battle/role/BattleRuntime.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "run/modes/EndlessData.h"
#include "run/modes/EndlessRecordSystem.h"
#include "ui/explore/DialogTexts.h"
#include "ui/roles/RoleChipView.h"
#include "ui/roles/RoleStarView.h"

namespace quillfen {
namespace {

// An empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter is needed because isspace is undefined for negative values, which a plain char can
// hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void EndlessResultUI::BindReferences(engine::PrefabReferences& r) {
    RunResultScreen::BindReferences(r);
    r.Bind("waveTxt", waveTxt);
    r.Bind("titleTxt", titleTxt);
    r.Bind("exploreGemPercTxt", exploreGemPercTxt);
    r.Bind("roleGroup", roleGroup);
    r.Bind("roleStarViewTmpl", roleStarViewTmpl);
}

std::string EndlessResultUI::BonusMultiplier(float bonusFraction) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest text that reads back as the same
    // float and ignores the locale: a fraction of 0.5 becomes "1.5", and 0 becomes "1". It adds no
    // terminating zero, so the string is built from the two pointers.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), bonusFraction + 1.0f);
    return ec == std::errc() ? std::string(buffer, end) : std::string("1");
}

void EndlessResultUI::Setup(const EndlessData& data) {
    dialogscreens::SetShown(roleStarViewTmpl.Get(), false);
    dialogscreens::SetShown(roleChipViewTmpl.Get(), false);
    if (engine::Node* mark = upgradableTmpl.Get()) mark->SetActive(false);
    ShowEvaluateForPlatform();
    if (engine::Button* b = restartBtn.Get()) b->GetNode().SetActive(false);
    if (engine::Node* n = victoryGroup.Get()) n->SetActive(true);
    ConnectButtons();
    SetupStatistics();
    const EndlessRecordSystem* record = BattleRuntime::GetOptionalSystem<EndlessRecordSystem>(EndlessRecordSystem::ClassName);
    // Without the run's record there is nothing to read: the screen shows a run that earned nothing.
    if (!record) engine::Log::Error("ui", "EndlessResultUI: no endless record in the battle; nothing earned is shown");
    ShowRewards(record ? record->GetExp() : 0, record ? record->GetGems() : 0);
    if (engine::Text* t = exploreGemPercTxt.Get()) {
        t->SetText(dialogscreens::FormatText(Localization::GetText(kGemBonusKey),
                                             BonusMultiplier(record ? record->GetGemBonusRate() : 0.0f)));
    }
    // The wave in the save is the one the run ended in, which does not count as cleared: ending in
    // wave 8 shows 7.
    const std::string waves = std::to_string(data.BattleData ? data.BattleData->Wave - 1 : 0);
    if (engine::Text* t = waveTxt.Get()) t->SetText(waves);
    // An endless run ends only when it is lost or given up: the title says so, with how far it went.
    if (engine::Text* t = titleTxt.Get()) t->SetText(dialogscreens::FormatText(Localization::GetText(kTitleKey), waves));
    ShowBoardRoles(data);
    ShowDropRoles(record ? record->GetRoleCards() : RoleCards{});
    PlayResultAnimation();
    StartRaiseEffectSortingOrder();
}

void EndlessResultUI::ShowBoardRoles(const EndlessData& data) {
    engine::Node* parent = roleGroup.Get();
    RoleStarView* tmpl = roleStarViewTmpl.Get();
    if (!data.BattleData || !parent || !tmpl) return;
    for (const std::string& roleId : data.BattleData->PlayerRoles) {
        // Blank entries get no view, while a role that appears twice gets two.
        if (IsBlank(roleId)) continue;
        engine::Node* node = parent->AddChild(dialogscreens::CloneTemplate(tmpl->GetNode()), true);
        node->SetLocalPosition({0.0f, 0.0f, 0.0f});
        node->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Setup has hidden the template, so the copy is activated explicitly.
        node->SetActive(true);
        auto* view = node->GetComponent<RoleStarView>();
        if (!view) continue;
        // Only pointers are stored; the views belong to the nodes under the role group. Nothing
        // here empties the list or removes earlier copies, so a second Setup would add the roles
        // again.
        boardViews_.push_back(view);
        view->Setup(roleId);
    }
}

void EndlessResultUI::PlayResultAnimation() {
    engine::Node* self = NodePtr();
    // The timeline is linked to this node further down, so without one there is nothing to build.
    if (!self) return;
    engine::Sequence timeline = engine::Tweens::NewSequence();
    PlaceFrameFade(timeline);
    PlaceWings(timeline, winWings);
    PlaceWinEffects(timeline);
    PlaceBlocks(timeline, 0.9f);
    timeline.SetLink(*self);
    HideStatisticsAtOnce();
}

}  // namespace quillfen
