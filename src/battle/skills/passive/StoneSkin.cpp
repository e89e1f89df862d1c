/*
 * Adds a fixed Armor bonus to the owner on activation and subtracts it on deactivation, with
 * activated recording that there is a bonus to take back.
 */
#include "battle/skills/passive/StoneSkin.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillParams.h"

namespace quillfen {

void StoneSkin::Activate() {
    PassiveSkill::Activate();
    Guarded("StoneSkin activation", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        if (!owner) return;
        owner->GetProperties().AddValue(PropertyId::Armor, SkillParams::Float(*this, 0));
        activated = true;
    });
}

void StoneSkin::Deactivate() {
    PassiveSkill::Deactivate();
    Guarded("StoneSkin deactivation", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        // The parameter is read again instead of being stored, so the two amounts cancel only
        // while it stays the same.
        if (activated && owner) owner->GetProperties().SubtractValue(PropertyId::Armor, SkillParams::Float(*this, 0));
        activated = false;
    });
}

}  // namespace quillfen
