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

RoleProperties::RoleProperties(RoleEntity& owner) : cfg_(&owner.GetCfg()), owner_(&owner) {
    InitFromCfg();
}

void RoleProperties::InitFromCfg() {
    values_.clear();
    const RoleCfg& cfg = *cfg_;
    values_[PropertyId::HealthReg] = 0.0f;
    values_[PropertyId::Power] = 100.0f;
    values_[PropertyId::Volume] = 1.0f;
    values_[PropertyId::AttackPerc] = 0.0f;
    values_[PropertyId::PowerReg] = cfg.powerReg;
    values_[PropertyId::HealthPerc] = 0.0f;
    values_[PropertyId::Health] =
        FloatRounding::RoundHalfEven((statScale_ + values_[PropertyId::HealthPerc]) * static_cast<float>(cfg.health));
    values_[PropertyId::AttackRange] = cfg.attackRange;
    values_[PropertyId::MoveSpeed] = cfg.moveSpeed;
    values_[PropertyId::WarnRange] = cfg.warnRange;
    values_[PropertyId::AttackSpeed] = cfg.attackSpeed;
    values_[PropertyId::Attack] = FloatRounding::RoundHalfEven(statScale_ * static_cast<float>(cfg.attack));
    values_[PropertyId::Armor] = static_cast<float>(cfg.armor);
    values_[PropertyId::Critical] = cfg.critical;
    values_[PropertyId::CriticalDamage] = cfg.criticalDamage;
    values_[PropertyId::Dodge] = cfg.dodge;
    values_[PropertyId::HealPerc] = 0.0f;
    values_[PropertyId::magicDef] = static_cast<float>(cfg.magicDef);

    ApplyLevelGrowth();

    currentValues_.clear();
    currentValues_[PropertyId::Health] = values_[PropertyId::Health];
    currentValues_[PropertyId::Power] = 0.0f;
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
        const float amount = FloatRounding::RoundHalfEven(modifier.value * level / maxLevel);
        AddValue(static_cast<PropertyId>(modifier.propertyId), amount);
    }
}

void RoleProperties::ResetCurrentValues() {
    std::vector<PropertyId> keys;
    keys.reserve(currentValues_.size());
    for (const auto& [key, value] : currentValues_) keys.push_back(key);
    for (PropertyId key : keys) {
        const auto found = values_.find(key);
        currentValues_[key] = found != values_.end() ? found->second : 0.0f;
    }
    currentValues_[PropertyId::Power] = 0.0f;
}

float RoleProperties::AddValue(PropertyId property, float delta) {
    const auto [it, inserted] = values_.try_emplace(property, delta);
    if (!inserted) it->second = it->second + delta;
    return it->second;
}

float RoleProperties::SubtractValue(PropertyId property, float delta) {
    const auto [it, inserted] = values_.try_emplace(property, -delta);
    if (!inserted) it->second = it->second - delta;
    return it->second;
}

float RoleProperties::AddCurrentValue(PropertyId property, float delta) {
    const auto [it, inserted] = currentValues_.try_emplace(property, delta);
    if (!inserted) it->second = it->second + delta;
    const auto limit = values_.find(property);
    const float maximum = limit != values_.end() ? limit->second : 0.0f;
    if (it->second > maximum) it->second = maximum;
    const float current = it->second;
    NotifyChange(property, current);
    return current;
}

float RoleProperties::SubtractCurrentValue(PropertyId property, float delta) {
    const auto [it, inserted] = currentValues_.try_emplace(property, 0.0f);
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
    const auto found = changeListeners_.find(property);
    if (found != changeListeners_.end()) found->second.Remove(listener);
}

float RoleProperties::ScaleByAttack(float base, float ratio) const {
    return base + owner_->GetPropertyValue(PropertyId::Attack) *
                      (owner_->GetPropertyValue(PropertyId::AttackPerc) + 1.0f) * ratio;
}

void RoleProperties::NotifyChange(PropertyId property, float current) {
    const auto found = changeListeners_.find(property);
    if (found != changeListeners_.end()) found->second.Invoke(current);
}

}  // namespace quillfen
