#include "battle/buffs/status/DynamicUpOverTime.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "engine/core/Log.h"

namespace quillfen {

void DynamicUpOverTime::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (!propertyData) {
        engine::Log::Warning("Buff", "Buff " + id + " has no property modifier; it restores nothing");
    }
}

void DynamicUpOverTime::Tick(int ms) {
    // A restore that runs out in this step still acts in it.
    BuffBase::Tick(ms);
    if (tickElapsed_.Advance(ms)) Act();
}

void DynamicUpOverTime::Act() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role || !propertyData) return;
    const auto property = static_cast<PropertyId>(propertyData->propertyId);
    if (property == PropertyId::Health) {
        role->Heal(propertyData->value);
        return;
    }
    RoleProperties& properties = role->GetProperties();
    // Without a value there is no maximum to fill up to: the pool would be held at 0.
    if (properties.GetValues().find(property) == properties.GetValues().end()) {
        if (!warnedNoValue_) {
            warnedNoValue_ = true;
            engine::Log::Warning("Buff", "Buff " + id + " restores property " +
                                             std::to_string(propertyData->propertyId) +
                                             ", which the role has no value of; nothing restored");
        }
        return;
    }
    properties.AddCurrentValue(property, propertyData->value);
}

}  // namespace quillfen
