/*
 * Shows what one more collection level would bring a role and carries out the purchase. Setup
 * stores the role and the price, binds the buttons and ends in BuildLines, which sums the growth
 * of every star form into a flat and a percentage table and clones one line per flat property.
 * OnClickUpgrade works from the stored role and price, so Setup has to run before a click can buy
 * anything. The popup never changes the level or the gems itself; it leaves that to the role
 * collection.
 */
#include "ui/roles/RoleUpgradeUI.h"

#include <set>
#include <string>
#include <utility>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/ViewHelpers.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// The growth table of one kind: per property (in the order first met) one amount per star level.
struct GrowthTable {
    // A vector rather than a map, because its order becomes the order of the lines on screen.
    std::vector<std::pair<PropertyId, std::vector<float>>> rows;

    std::vector<float>* Find(PropertyId property) {
        for (auto& row : rows) {
            if (row.first == property) return &row.second;
        }
        return nullptr;
    }
    // Finds the property's row or appends one filled with zeros. The returned reference holds only
    // until the next call that appends, since the vector may then move its rows.
    std::vector<float>& Row(PropertyId property, std::size_t stars) {
        if (std::vector<float>* found = Find(property)) return *found;
        rows.emplace_back(property, std::vector<float>(stars, 0.0f));
        return rows.back().second;
    }
};

// The star forms from the given one upward (a loop in a broken chain ends the walk).
std::vector<const RoleCfg*> StarForms(const RoleCfg& role) {
    // The result always holds at least the given form, because the walk starts there. Callers may
    // use back() without a test for empty.
    std::vector<const RoleCfg*> forms;
    std::set<const RoleCfg*> seen;
    for (const RoleCfg* form = &role; form && seen.insert(form).second;
         form = ConfigTables::Get<RoleCfg>(form->upgradeId)) {
        forms.push_back(form);
    }
    return forms;
}

}  // namespace

void RoleUpgradeUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("fromLevelTxt", fromLevelTxt);
    r.Bind("toLevelTxt", toLevelTxt);
    r.Bind("propertyGrid", propertyGrid);
    r.Bind("lineTmpl", lineTmpl);
    r.Bind("priceTxt", priceTxt);
    r.Bind("upgradeBtn", upgradeBtn);
    r.Bind("closeArea", closeArea);
}

void RoleUpgradeUI::Setup(const RoleCfg& role, std::int32_t level) {
    roleCfg_ = &role;
    // Setup may run again on an open popup, so the old bindings go first and one click does not
    // act twice.
    buttons_.Clear();
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    buttons_.Click(upgradeBtn.Get(), [this] { OnClickUpgrade(); });
    if (EventThroughView* area = closeArea.Get()) {
        // The handler is stored in another component, so it holds a checked reference instead of a
        // bare this: once the popup is gone, Get returns null and the press does nothing here.
        engine::ComponentRef<RoleUpgradeUI> self(this);
        area->PointerClick = [self](engine::Node*, engine::PointerEventData&) {
            if (RoleUpgradeUI* popup = self.Get()) popup->Close();
            return true;
        };
    }
    if (engine::Text* text = fromLevelTxt.Get()) text->SetText("LV." + std::to_string(level));
    if (engine::Text* text = toLevelTxt.Get()) text->SetText("LV." + std::to_string(level + 1));
    if (RoleUpgradePropertyLine* line = lineTmpl.Get()) line->GetNode().SetActive(false);

    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    const PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    // Kept for OnClickUpgrade, so that the gem test there uses the same price the player sees.
    // Without a role collection the price shown is 0, and a click is refused.
    upgradePrice_ = roles ? roles->GetUpgradeCost(role.className.str(), level) : 0;
    if (engine::Text* text = priceTxt.Get()) {
        text->SetText(std::to_string(upgradePrice_));
        text->SetColor(UiFormat::GetAffordColor(currency && currency->HasEnoughGems(upgradePrice_)));
    }
    BuildLines(role, level);
}

void RoleUpgradeUI::BuildLines(const RoleCfg& role, std::int32_t level) {
    for (const engine::NodeHandle& line : lines_) {
        // The old lines leave the grid at once, before the new ones are added. A handle whose node
        // is already gone is skipped.
        if (engine::Node* node = line.Get()) node->DestroyImmediate();
    }
    lines_.clear();
    lineProperties_.clear();

    const std::vector<const RoleCfg*> forms = StarForms(role);
    // The last form's star sets the row length: a chain of stars 1, 2 and 3 gives three amounts
    // per property. Forms outside that range are left out below.
    const int stars = forms.back()->level;
    engine::Log::Info("ui", "maxLevel = " + std::to_string(stars));
    if (stars < 1) return;
    const auto size = static_cast<std::size_t>(stars);

    GrowthTable flat;
    GrowthTable percent;
    for (const RoleCfg* form : forms) {
        if (!form->properties) continue;
        const int star = form->level;
        if (star < 1 || star > stars) {
            engine::Log::Warning("ui", "RoleUpgradeUI: the star " + std::to_string(star) + " of " + form->id +
                                           " lies outside its role's stars; its growth is not shown");
            continue;
        }
        for (const auto& entry : *form->properties) {
            const auto property = static_cast<PropertyId>(entry.propertyId);
            // A percentage property is filed under the property it scales, so that the bonus can
            // later be found with the same key as the flat row.
            std::vector<float>& row = UiFormat::IsPercentProperty(property)
                                          ? percent.Row(UiFormat::GetBaseProperty(property), size)
                                          : flat.Row(property, size);
            // Amounts add up when a form lists a property twice: 10 and 5 at star 3 make 15 at
            // index 2.
            row[static_cast<std::size_t>(star - 1)] += entry.value;
        }
    }

    RoleUpgradePropertyLine* tmpl = lineTmpl.Get();
    engine::Node* grid = propertyGrid.Get();
    if (!tmpl || !grid) return;
    views::SettleTemplate(tmpl->GetNode());
    // Stands in for a missing percentage row. It lives outside the loop because Setup takes spans,
    // which do not own the amounts they point to.
    const std::vector<float> none(size, 0.0f);
    // Only flat rows make lines; a percentage row supplies the bonus of the line with its
    // property.
    for (const auto& [property, amounts] : flat.rows) {
        engine::Node* node = grid->AddChild(tmpl->GetNode().Clone(), false);
        const std::vector<float>* bonus = percent.Find(property);
        if (auto* line = node->GetComponent<RoleUpgradePropertyLine>()) {
            line->Setup(role, level, property, amounts, bonus ? *bonus : none);
        }
        // The template was switched off in Setup, so each line is switched on here, after its
        // texts are written.
        node->SetActive(true);
        lines_.push_back(node->Handle());
        lineProperties_.push_back(property);
    }
}

void RoleUpgradeUI::OnClickUpgrade() {
    RoleCollectionSystem* roles = LobbySystems::GetSystem<RoleCollectionSystem>();
    const PlayerCurrencySystem* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    if (!roleCfg_ || !roles || !currency) {
        engine::Log::Warning("ui", "RoleUpgradeUI: no role shown or no lobby; the upgrade is refused");
        UIManager::PlaySound("UI_Refused");
        return;
    }
    // Tested before asking the collection, so that a lack of gems gets its own tip; any other
    // refusal only plays the sound.
    if (!currency->HasEnoughGems(upgradePrice_)) {
        UIManager::PlaySound("UI_Refused");
        UIManager::ShowTip(Localization::GetText("Tip_NeedMoreGem"));
        return;
    }
    // The collection tests the level, the cards and the gems again; only a level
    // that rose sounds like a purchase and ends the popup.
    if (!roles->UpgradeRole(roleCfg_->className.str())) {
        UIManager::PlaySound("UI_Refused");
        return;
    }
    UIManager::PlaySound("UI_Purchase");
    Close();
}

}  // namespace quillfen
