/*
 * Takes the modifier's value off one property on add and puts it back on removal.
 */
#include "battle/buffs/status/PropertyDown.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"

namespace quillfen {

void PropertyDown::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (propertyData) {
        role->GetProperties().SubtractValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
    }
}

void PropertyDown::OnRemove(bool /*replaced*/) {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    // The modifier is read again here, so it must stay unchanged in between: 50 less 20 is 30,
    // plus 20 is 50.
    if (role && propertyData) {
        role->GetProperties().AddValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
    }
}

}  // namespace quillfen
