/*
 * Acts once, on add, and raises the current Power pool rather than the property's value.
 */
#include "battle/buffs/status/RageBuff.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void RageBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    role->GetProperties().AddCurrentValue(PropertyId::Power, PowerGain);
}

}  // namespace quillfen
