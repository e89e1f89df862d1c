/*
 * Lowers Critical and Dodge for as long as the status lasts, and on being added ends burning and
 * trades a benumb for a stun.
 */
#include "battle/buffs/status/FrozenBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void FrozenBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    RoleProperties& properties = role->GetProperties();
    properties.SubtractValue(PropertyId::Critical, criticalDown);
    properties.SubtractValue(PropertyId::Dodge, dodgeDown);
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Burn));
    if (BuffBase* benumb = ElementStatus::FindLive(*role, ElementStatus::Benumb)) {
        ElementStatus::Stun(role);
        benumb->Remove(false);
    }
}

void FrozenBuff::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    RoleProperties& properties = role->GetProperties();
    // These must be the same constants OnAdd took off: a Critical of 40 drops to 25 and comes back
    // to 40.
    properties.AddValue(PropertyId::Critical, criticalDown);
    properties.AddValue(PropertyId::Dodge, dodgeDown);
}

}  // namespace quillfen
