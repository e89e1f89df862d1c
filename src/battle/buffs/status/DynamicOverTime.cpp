#include "battle/buffs/status/DynamicOverTime.h"

#include "battle/buffs/status/StatusDamage.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "config/BuffCfg.h"
#include "engine/core/Log.h"

namespace quillfen {

void DynamicOverTime::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (!propertyData) {
        engine::Log::Warning("Buff", "Buff " + id + " has no property modifier; it drains nothing");
    }
}

void DynamicOverTime::Tick(int ms) {
    // A drain that runs out in this step still acts in it.
    BuffBase::Tick(ms);
    if (tickElapsed_.Advance(ms)) Act();
}

void DynamicOverTime::Act() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role || !propertyData) return;
    const auto property = static_cast<PropertyId>(propertyData->propertyId);
    if (property == PropertyId::Health) {
        // Dealt in the role's own name: its statistics count it as damage it dealt.
        auto hit = std::make_shared<DamageInfo>(role);
        hit->amount = propertyData->value;
        hit->damageType = static_cast<DamageType>(cfg->damageType);
        StatusDamage::Deal(*role, hit, id);
        return;
    }
    role->GetProperties().SubtractCurrentValue(property, propertyData->value);
}

}  // namespace quillfen
