// RolePropretyGroup: the property panel of the role growth screen. Shows eight
// properties of one star form at one collection level: the form's base value
// plus the level growth (RoleGrowth). The labels are the panel template's own
// texts; Setup writes only the values and may be called again for another form.
//
// Template references: "healthTxt", "attackTxt", "armorTxt", "dodgeTxt",
// "criticalDmgTxt", "attackSpeedTxt", "attackRangeTxt", "criticalTxt".
#pragma once

#include <string>
#include <string_view>

#include "battle/role/PropertyId.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "ui/roles/RoleGrowth.h"

namespace quillfen {

class RoleCfg;

class RolePropretyGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RolePropretyGroup";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // The form shown and the role's collection level (0 while not owned).
    void Setup(const RoleCfg& role, int level);

    engine::ComponentRef<engine::Text> healthTxt;
    engine::ComponentRef<engine::Text> attackTxt;
    engine::ComponentRef<engine::Text> armorTxt;
    engine::ComponentRef<engine::Text> dodgeTxt;
    engine::ComponentRef<engine::Text> criticalDmgTxt;
    engine::ComponentRef<engine::Text> attackSpeedTxt;
    engine::ComponentRef<engine::Text> attackRangeTxt;
    engine::ComponentRef<engine::Text> criticalTxt;

private:
    std::string GetPropertyText(PropertyId property) const;

    const RoleCfg* roleCfg_ = nullptr;
    RoleGrowth::Sums growth_;
    int maxLevel_ = 0;
    int level_ = 0;
};

}  // namespace quillfen
