// RoleUpgradeUI: the popup through which the player raises one owned role by
// one collection level for gems. It shows the level step, the gem price
// (coloured by whether the player can pay it) and one property line per
// property that grows with the level, each with the value now and next for
// every star form. The role collection holds the upgrade rule: the popup asks
// it, plays "UI_Purchase" and closes only when the level rose, and otherwise
// plays "UI_Refused" and stays open. The units screen's role panel opens it
// through the UI manager and calls Setup with the first-star row and the current level.
//
// Template references: "closeBtn", "fromLevelTxt", "toLevelTxt",
// "propertyGrid", "lineTmpl" (RoleUpgradePropertyLine), "priceTxt", "upgradeBtn",
// "closeArea" (the dimmed pass-through view over the whole screen, in place of
// a modal backdrop: the units screen's decks and roles stay in sight beside
// the popup, so a press there closes the popup and does what it says).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/role/PropertyId.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/EventThroughView.h"

namespace quillfen {

class RoleCfg;
class RoleUpgradePropertyLine;

class RoleUpgradeUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "RoleUpgradeUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // Fills the popup for the role's first-star row at its current level. A
    // second call on the open popup shows the new role and level afresh.
    void Setup(const RoleCfg& role, std::int32_t level);
    void OnClickUpgrade();

    // Test seam: the upgrade tests read the price shown.
    std::int32_t UpgradePrice() const { return upgradePrice_; }
    // Test seam: the upgrade tests read the properties of the lines shown, in line order.
    const std::vector<PropertyId>& LineProperties() const { return lineProperties_; }

    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Text> fromLevelTxt;
    engine::ComponentRef<engine::Text> toLevelTxt;
    engine::NodeHandle propertyGrid;
    engine::ComponentRef<RoleUpgradePropertyLine> lineTmpl;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<engine::Button> upgradeBtn;
    engine::ComponentRef<EventThroughView> closeArea;

private:
    void BuildLines(const RoleCfg& role, std::int32_t level);

    const RoleCfg* roleCfg_ = nullptr;
    std::int32_t upgradePrice_ = 0;
    std::vector<PropertyId> lineProperties_;
    std::vector<engine::NodeHandle> lines_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
