/*
 * Lowers AttackSpeedPerc and AttackPerc until the status ends, and on being added clears burning,
 * poison and benumb from the role.
 */
#include "battle/buffs/status/SlowBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void SlowBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    RoleProperties& properties = role->GetProperties();
    properties.SubtractValue(PropertyId::AttackSpeedPerc, attackSpeedPercDown);
    properties.SubtractValue(PropertyId::AttackPerc, attackPercDown);
    // Order matters between statuses: a slow landing on a burning role just ends the burning,
    // while burning landing on a slowed role spreads. No stun is given here, and a frozen status
    // is left alone.
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Burn));
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Poison));
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Benumb));
}

void SlowBuff::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    RoleProperties& properties = role->GetProperties();
    properties.AddValue(PropertyId::AttackSpeedPerc, attackSpeedPercDown);
    properties.AddValue(PropertyId::AttackPerc, attackPercDown);
}

}  // namespace quillfen
