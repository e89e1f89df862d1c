/*
 * Turns one dialog result into what the player reads, and changes nothing in the run itself. Each
 * group first has its template references bound by name, then Setup reads the result and writes
 * sprites and texts through them. Keys for the texts come from small tables or a switch on the
 * reward type, and pass through localization before the number or name is filled in. A reference
 * that resolves to nothing is skipped, so a template may leave parts out.
 */
#include "ui/explore/ResultShowGroups.h"

#include <numeric>

#include "assets/AtlasCache.h"
#include "config/GlobalCfg.h"
#include "config/HonorCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "battle/world/BattleModeSystem.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "explore/dialog/DialogResultInfo.h"
#include "ui/explore/DialogTexts.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleView.h"

namespace quillfen {

using dialogscreens::FormatText;
using dialogscreens::SetShown;

// --- resources ---

ResultResourceGroup::ResultResourceGroup()
    : iconTable_{{1, "Explore/level_icon_baseincome"},
                 {2, "Explore/level_icon_hp"},
                 {3, "Explore/level_icon_baseincome"},
                 {4, "Explore/level_icon_interest"},
                 {5, "Explore/level_icon_exp"}},
      textTable_{{1, "UI_dialog_icon_1"},     {2, "UI_dialog_icon_2"},     {3, "UI_dialog_hp_1"},
                 {4, "UI_dialog_hp_2"},       {5, "UI_dialog_income_1"},   {6, "UI_dialog_income_2"},
                 {7, "UI_dialog_interest_1"}, {8, "UI_dialog_interest_2"}, {9, "UI_dialog_exp_1"},
                 {10, "UI_dialog_exp_2"}} {}

void ResultResourceGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("icon", icon);
    r.Bind("desc", desc);
}

// The numeric value of resType drives both lookups: the sprite directly, the sentence through an
// index that also carries the sign. A value of 0 counts as a gain.
void ResultResourceGroup::Setup(const DialogResultInfo& result) {
    const int type = static_cast<int>(result.resType);
    if (engine::Image* image = icon.Get()) {
        const auto path = iconTable_.find(type);
        // A type without a path, or a path without a sprite, ends in an empty sprite reference, so
        // the icon of an earlier result does not stay behind.
        const AtlasSprite* sprite = path != iconTable_.end() ? AtlasCache::GetSprite(path->second) : nullptr;
        image->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    const bool loss = result.value < 0;
    // Widening comes before the negation because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const long long shown = loss ? -static_cast<long long>(result.value) : result.value;
    // Type 2 with -3 looks up 2 * 2 - 1 = 3, "UI_dialog_hp_1", and shows 3; with +3 it looks up 4,
    // "UI_dialog_hp_2".
    const auto key = textTable_.find(loss ? type * 2 - 1 : type * 2);
    engine::Text* text = desc.Get();
    if (!text) return;
    // Here value is the whole gain, with the part kept back still in it: value 50 and capKept 20
    // read as 30 gained and 20 kept back.
    if (result.capKept > 0 && !loss) {
        // Coins at the run's cap: what was gained, and what the cap kept back.
        text->SetText(LocalizedText::Format(CapKeptKey, {std::to_string(shown - result.capKept),
                                                         std::to_string(GlobalCfg::MaxCoin),
                                                         std::to_string(result.capKept)}));
    } else {
        text->SetText(key != textTable_.end() ? FormatText(Localization::GetText(key->second), shown) : std::string());
    }
    // The width is taken from the text just set, so this has to stay after both SetText branches.
    if (auto* rect = engine::RectTransform::Of(&text->GetNode())) {
        rect->SetSizeWithCurrentAnchors(0, text->PreferredWidth());
        rect->SetSizeWithCurrentAnchors(1, DescHeight);
    }
}

// --- honor ---

void ResultAddHonorGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("desc", desc);
    r.Bind("rewardTxt", rewardTxt);
}

// The payload must hold the honor's id as a string. Any other payload, or an id without a row,
// leaves honorCfg_ null and both texts untouched.
void ResultAddHonorGroup::Setup(const DialogResultInfo& result) {
    const std::string* id = std::get_if<std::string>(&result.payload);
    honorCfg_ = id ? ConfigTables::Get<HonorCfg>(*id) : nullptr;
    if (!honorCfg_) {
        // The finish still grants what the result holds; the group only has nothing to show.
        engine::Log::Warning(UIManager::kChannel,
                             "No HonorCfg row \"" + (id ? *id : std::string()) + "\" for the honor result group");
        return;
    }
    // The result's sentence is the screen's already: the group shows the honor's own description.
    if (engine::Text* t = desc.Get()) t->SetText(honorCfg_->desc);
    const std::vector<std::int32_t>& amounts = honorCfg_->rewardValues;
    const long long first = amounts.empty() ? 0 : amounts.front();
    std::string_view key;
    long long number = 0;
    switch (honorCfg_->rewardType) {
        case RewardType::GemPerc:
            key = "UI_Gem_Add";
            number = first;
            break;
        case RewardType::ExpPerc:
            key = "UI_Exp_Add";
            number = first;
            break;
        case RewardType::ExtraCard:
            key = "UI_Card_Add";
            // Cards may be spread over several amounts, so they are summed: 1 and 2 show as 3. The
            // 0LL start makes the sum run in long long. The percent rewards read the first amount
            // alone.
            number = std::accumulate(amounts.begin(), amounts.end(), 0LL);
            break;
        default:
            // Other reward types have no line of their own; the description is already set by this
            // point.
            return;
    }
    if (engine::Text* t = rewardTxt.Get()) t->SetText(FormatText(Localization::GetText(key), number));
}

// --- random role ---

ResultRandomRoleGroup::ResultRandomRoleGroup()
    : decKeyTable_{{11, "UI_dialog_addRole"},
                   {12, "UI_dialog_loseRole"},
                   {13, "UI_dialog_upgradeRole"},
                   {14, "UI_dialog_downgradeRole"}} {}

void ResultRandomRoleGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("roleView", roleView);
    r.Bind("decTxt", decTxt);
    r.Bind("effectNone", effectNone);
}

void ResultRandomRoleGroup::Setup(const DialogResultInfo& result) {
    const RoleCfg* const* held = std::get_if<const RoleCfg*>(&result.payload);
    // Two cases end up as no role: a payload of another type, and a role pointer that is itself
    // null.
    const RoleCfg* role = held ? *held : nullptr;
    // The three switches keep the no-effect text and the role view with its sentence mutually
    // exclusive, whichever was shown before.
    SetShown(effectNone.Get(), role == nullptr);
    SetShown(roleView.Get(), role != nullptr);
    SetShown(decTxt.Get(), role != nullptr);
    if (!role) return;
    if (engine::Text* t = decTxt.Get()) {
        // Type 12, for example, finds "UI_dialog_loseRole". The role's name is a text key too, so
        // it is localized before it goes into the sentence.
        const auto key = decKeyTable_.find(static_cast<int>(result.resType));
        t->SetText(key != decKeyTable_.end()
                       ? FormatText(Localization::GetText(key->second), Localization::GetText(role->name))
                       : std::string());
    }
    if (RoleView* view = roleView.Get()) view->Setup(*role, false);
}

}  // namespace quillfen
