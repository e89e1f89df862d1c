/*
 * Holds a role's values and current pools in two maps, where a pool's value is the ceiling of its
 * current entry. InitFromCfg fills both from the config row, with level growth added before the
 * pools are copied. Modifiers then move the values silently, while the two current-value methods
 * clamp and notify listeners. Reads are remembered per property, so code that inserts an entry
 * must also call Forget.
 */
#include "battle/role/RoleProperties.h"

#include <string>
#include <vector>

#include "battle/role/RoleEntity.h"
#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"

namespace quillfen {

// The owner's config row and level must be set before this runs, since the sheet is filled at
// once.
RoleProperties::RoleProperties(RoleEntity& owner) : cfg_(&owner.GetCfg()), owner_(&owner) {
    InitFromCfg();
}

void RoleProperties::InitFromCfg() {
    ValueMap& values = GetValues();
    values.clear();
    const RoleCfg& cfg = *cfg_;
    values[PropertyId::HealthReg] = 0.0f;
    values[PropertyId::Power] = 100.0f;
    values[PropertyId::Volume] = 1.0f;
    values[PropertyId::AttackPerc] = 0.0f;
    values[PropertyId::PowerReg] = cfg.powerReg;
    values[PropertyId::HealthPerc] = 0.0f;
    // Only Health and Attack take the stat scale: at scale 1.5 a row health of 200 gives (1.5 + 0)
    // * 200 = 300. HealthPerc was just zeroed, and a later change to it does not recompute this
    // value.
    values[PropertyId::Health] =
        FloatRounding::RoundHalfEven((statScale_ + values[PropertyId::HealthPerc]) * static_cast<float>(cfg.health));
    values[PropertyId::AttackRange] = cfg.attackRange;
    values[PropertyId::MoveSpeed] = cfg.moveSpeed;
    values[PropertyId::WarnRange] = cfg.warnRange;
    values[PropertyId::AttackSpeed] = cfg.attackSpeed;
    values[PropertyId::Attack] = FloatRounding::RoundHalfEven(statScale_ * static_cast<float>(cfg.attack));
    values[PropertyId::Armor] = static_cast<float>(cfg.armor);
    values[PropertyId::Critical] = cfg.critical;
    values[PropertyId::CriticalDamage] = cfg.criticalDamage;
    values[PropertyId::Dodge] = cfg.dodge;
    values[PropertyId::HealPerc] = 0.0f;
    values[PropertyId::magicDef] = static_cast<float>(cfg.magicDef);

    // Must come before the pools are filled, so that current Health starts at the grown maximum.
    ApplyLevelGrowth();

    ValueMap& current = GetCurrentValues();
    current.clear();
    current[PropertyId::Health] = values[PropertyId::Health];
    current[PropertyId::Power] = 0.0f;
    // The growth's additions went through the remembering map; forget what was read meanwhile.
    values_.Forget();
    currentValues_.Forget();
}

void RoleProperties::ApplyLevelGrowth() {
    const RoleCfg& cfg = *cfg_;
    if (!cfg.properties) return;
    const RoleUpgradeCfg* upgrade = ConfigTables::Get<RoleUpgradeCfg>(cfg.className);
    if (!upgrade || upgrade->maxLevel <= 0) {
        // Growth without a divisor would be meaningless; the role keeps its table values.
        engine::Log::Error("Role", "Role " + cfg.id + " has growth but no RoleUpgradeCfg row \"" + cfg.className +
                                       "\" with a max level above 0; no level growth applied");
        return;
    }
    const float level = static_cast<float>(owner_->GetLevel());
    const float maxLevel = static_cast<float>(upgrade->maxLevel);
    for (const PropertyData& modifier : *cfg.properties) {
        // Growth is linear in the level: a modifier of 30 at level 5 of 50 adds 30 * 5 / 50 = 3,
        // and the full 30 at the maximum level.
        const float amount = FloatRounding::RoundHalfEven(modifier.value * level / maxLevel);
        AddValue(static_cast<PropertyId>(modifier.propertyId), amount);
    }
}

void RoleProperties::ResetCurrentValues() {
    const ValueMap& values = values_.map;
    ValueMap& current = GetCurrentValues();
    // Resets just the pools that already have an entry; one without a matching value drops to 0.
    std::vector<PropertyId> keys;
    keys.reserve(current.size());
    for (const auto& [key, value] : current) keys.push_back(key);
    for (PropertyId key : keys) {
        const auto found = values.find(key);
        current[key] = found != values.end() ? found->second : 0.0f;
    }
    current[PropertyId::Power] = 0.0f;
    currentValues_.Forget();
}

float RoleProperties::AddValue(PropertyId property, float delta) {
    // A missing property counts as 0, so the delta becomes its value. Only an insertion needs
    // Forget, because a remembered null would hide the new entry; a change in place is seen
    // through the remembered pointer.
    const auto [it, inserted] = values_.map.try_emplace(property, delta);
    if (inserted) values_.Forget();
    if (!inserted) it->second = it->second + delta;
    return it->second;
}

float RoleProperties::SubtractValue(PropertyId property, float delta) {
    const auto [it, inserted] = values_.map.try_emplace(property, -delta);
    if (inserted) values_.Forget();
    if (!inserted) it->second = it->second - delta;
    return it->second;
}

float RoleProperties::AddCurrentValue(PropertyId property, float delta) {
    const auto [it, inserted] = currentValues_.map.try_emplace(property, delta);
    if (inserted) currentValues_.Forget();
    if (!inserted) it->second = it->second + delta;
    const float* limit = values_.Find(property);
    // A property without a value has a ceiling of 0. With a maximum of 100, a current 80 plus 30
    // stops at 100.
    const float maximum = limit ? *limit : 0.0f;
    if (it->second > maximum) it->second = maximum;
    // Copied before the listeners run, so the caller gets the result of this move even if a
    // listener moves the pool again.
    const float current = it->second;
    NotifyChange(property, current);
    return current;
}

float RoleProperties::SubtractCurrentValue(PropertyId property, float delta) {
    // A missing pool is created at 0 and stays there; an existing 20 minus 35 also ends at 0.
    const auto [it, inserted] = currentValues_.map.try_emplace(property, 0.0f);
    if (inserted) currentValues_.Forget();
    if (!inserted) it->second = it->second - delta;
    if (it->second < 0.0f) it->second = 0.0f;
    const float current = it->second;
    NotifyChange(property, current);
    return current;
}

void RoleProperties::AddChangeListener(PropertyId property, const PropertyChangedHandler& listener) {
    changeListeners_[property].Add(listener);
}

void RoleProperties::RemoveChangeListener(PropertyId property, const PropertyChangedHandler& listener) {
    // Uses find rather than operator[], so removing an unknown listener creates no empty list.
    const auto found = changeListeners_.find(property);
    if (found != changeListeners_.end()) found->second.Remove(listener);
}

float RoleProperties::ScaleByAttack(float base, float ratio) const {
    // Attack is read through the role, not from the map, so any limit in GetPropertyValue applies.
    // Base 10, Attack 50, AttackPerc 0.2 and ratio 2 give 10 + 50 * 1.2 * 2 = 130.
    return base + owner_->GetPropertyValue(PropertyId::Attack) *
                      (owner_->GetPropertyValue(PropertyId::AttackPerc) + 1.0f) * ratio;
}

void RoleProperties::NotifyChange(PropertyId property, float current) {
    // Runs after every current-value move, even one the clamp reduced to no change, such as a heal
    // at full Health.
    const auto found = changeListeners_.find(property);
    if (found != changeListeners_.end()) found->second.Invoke(current);
}

}  // namespace quillfen
