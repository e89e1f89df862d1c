#include "battle/buffs/status/NatureWillBuff.h"

#include "battle/role/RoleEntity.h"

namespace quillfen {

void NatureWillBuff::Tick(int ms) {
    // A heal that runs out in this step still acts in it.
    BuffBase::Tick(ms);
    if (!tickElapsed_.Advance(ms)) return;
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    const float flat = propertyData ? propertyData->value : 0.0f;
    // The share of the maximum first, then the flat part.
    const float share = role->GetPropertyValue(PropertyId::Health) * HealthShare;
    role->Heal(flat + share);
}

}  // namespace quillfen
