/*
 * Writes the eight property texts of a role at a collection level. Setup stores the row, the
 * maximum level, the growth sums and the level, and GetPropertyText works out each text from those
 * fields, so it may only run after Setup.
 */
#include "ui/roles/RolePropretyGroup.h"

#include "config/RoleCfg.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// A property without growth amounts counts as 0, and the lookup adds no entry.
float ValueIn(const std::map<PropertyId, float>& sums, PropertyId property) {
    const auto it = sums.find(property);
    return it == sums.end() ? 0.0f : it->second;
}

}  // namespace

void RolePropretyGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("healthTxt", healthTxt);
    r.Bind("attackTxt", attackTxt);
    r.Bind("armorTxt", armorTxt);
    r.Bind("dodgeTxt", dodgeTxt);
    r.Bind("criticalDmgTxt", criticalDmgTxt);
    r.Bind("attackSpeedTxt", attackSpeedTxt);
    r.Bind("attackRangeTxt", attackRangeTxt);
    r.Bind("criticalTxt", criticalTxt);
}

void RolePropretyGroup::Setup(const RoleCfg& role, int level) {
    roleCfg_ = &role;
    // Read once here, so a missing growth row is logged once per Setup and not for each text.
    maxLevel_ = RoleGrowth::MaxLevelOf(role, "RolePropretyGroup");
    growth_ = RoleGrowth::Gather(role);
    level_ = level;
    const std::pair<engine::ComponentRef<engine::Text>*, PropertyId> texts[] = {
        {&healthTxt, PropertyId::Health},
        {&attackTxt, PropertyId::Attack},
        {&armorTxt, PropertyId::Armor},
        {&dodgeTxt, PropertyId::Dodge},
        {&criticalDmgTxt, PropertyId::CriticalDamage},
        {&attackSpeedTxt, PropertyId::AttackSpeed},
        {&attackRangeTxt, PropertyId::AttackRange},
        {&criticalTxt, PropertyId::Critical},
    };
    for (const auto& [text, property] : texts) {
        if (engine::Text* t = text->Get()) t->SetText(GetPropertyText(property));
    }
}

std::string RolePropretyGroup::GetPropertyText(PropertyId property) const {
    // With a base of 100, flat growth of 40 and percent growth of 10, level 5 of 10 gives value
    // 120 and bonus 5. The bonus is not applied here but handed to the formatter beside the value.
    const float flat = RoleGrowth::Scaled(ValueIn(growth_.flat, property), level_, maxLevel_);
    const float bonus = RoleGrowth::Scaled(ValueIn(growth_.percent, property), level_, maxLevel_);
    const float value = flat + UiFormat::GetCfgPropertyValue(property, *roleCfg_);
    return UiFormat::FormatPropertyValue(property, value, bonus);
}

}  // namespace quillfen
