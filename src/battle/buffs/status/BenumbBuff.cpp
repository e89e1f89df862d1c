#include "battle/buffs/status/BenumbBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void BenumbBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    RoleProperties& properties = role->GetProperties();
    properties.SubtractValue(PropertyId::Accuracy, accuracyDown);
    properties.SubtractValue(PropertyId::PowerRegPerc, powerRegPercDown);
    // Both looked up before either is cancelled: one stun for the pair.
    BuffBase* poison = ElementStatus::FindLive(*role, ElementStatus::Poison);
    BuffBase* frozen = ElementStatus::FindLive(*role, ElementStatus::Frozen);
    if (poison || frozen) ElementStatus::Stun(role);
    ElementStatus::Cancel(poison);
    ElementStatus::Cancel(frozen);
    // A slow and a benumb cannot share a role: the slow wins and the benumb
    // leaves at once, giving back what it just took.
    if (ElementStatus::FindLive(*role, ElementStatus::Slow)) Remove(false);
}

void BenumbBuff::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    RoleProperties& properties = role->GetProperties();
    properties.AddValue(PropertyId::Accuracy, accuracyDown);
    properties.AddValue(PropertyId::PowerRegPerc, powerRegPercDown);
}

}  // namespace quillfen
