/*
 * Hooks the owner's basic attack so that a hit lowers the current Power of the living target the
 * owner has at that moment.
 */
#include "battle/skills/passive/PowerBlade.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void PowerBlade::Activate() {
    PassiveSkill::Activate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onHit.Add(Delegate<void()>(this, &PowerBlade::OnAttackHit));
}

void PowerBlade::Deactivate() {
    PassiveSkill::Deactivate();
    if (SkillBase* attack = OwnerAttackSkill()) {
        // Built from the same object and method that Activate registered, so no copy of the
        // delegate has to be kept for the removal.
        attack->onHit.Remove(Delegate<void()>(this, &PowerBlade::OnAttackHit));
    }
}

void PowerBlade::OnAttackHit() {
    Guarded("PowerBlade hit", [this] {
        const std::shared_ptr<RoleEntity> target = OwnerTarget();
        if (!SkillQueries::IsAlive(target)) return;
        target->GetProperties().SubtractCurrentValue(PropertyId::Power, SkillParams::Float(*this, 0));
    });
}

}  // namespace quillfen
