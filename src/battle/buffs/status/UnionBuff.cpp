/*
 * Walks one shared list of defences both to add and to take back the same constant, so the two
 * passes stay balanced as long as both use that list.
 */
#include "battle/buffs/status/UnionBuff.h"

#include <array>

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

namespace {

constexpr std::array<PropertyId, 5> ElementDefences = {PropertyId::magicFireDef, PropertyId::magicIceDef,
                                                       PropertyId::magicPoisonDef, PropertyId::magicElectricDef,
                                                       PropertyId::magicEarthDef};

}  // namespace

void UnionBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    for (PropertyId defence : ElementDefences) role->GetProperties().AddValue(defence, DefenceGain);
}

// The gain goes back on a replacement too, because a UnionBuff taking over adds its own 30: a
// defence of 10 goes to 40 and returns to 10.
void UnionBuff::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    for (PropertyId defence : ElementDefences) role->GetProperties().SubtractValue(defence, DefenceGain);
}

}  // namespace quillfen
