/*
 * Swaps the caster's basic attack and adds three property bonuses at the attack point, then undoes
 * both on deactivation. The flag isSwapped ties the two halves together: it is set only after the
 * whole change is made, and the undo acts only while it is set. Both halves read the amounts from
 * the skill's parameters, so no copy of them is kept.
 */
#include "battle/skills/support/AncientPower.h"

#include <string>

#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/core/SkillParams.h"

namespace quillfen {

void AncientPower::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const float range = SkillParams::Float(*this, 0);
    const float speed = SkillParams::Float(*this, 2);
    const float attack = SkillParams::Float(*this, 3);
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    // With a swap in force, going on would save the replacement as the original attack and add the
    // bonuses a second time.
    if (!caster || isSwapped) return;

    RoleAbilities& abilities = caster->GetAbilities();
    savedAttackSkill = abilities.GetAttackSkill();
    const std::string replacementId = SkillParams::Text(*this, 1);
    std::shared_ptr<SkillBase> replacement = SkillBase::Create(caster, replacementId);
    if (!replacement) {
        // Thrown before the slot or any property is touched; isSwapped is still false, so a later
        // Deactivate restores nothing.
        throw SkillDataError("Skill " + GetId() + " names replacement attack \"" + replacementId +
                             "\", which cannot be built");
    }
    abilities.SetAttackSkill(std::move(replacement));

    RoleProperties& properties = caster->GetProperties();
    properties.AddValue(PropertyId::AttackRange, range);
    properties.AddValue(PropertyId::AttackSpeedPerc, speed);
    properties.AddValue(PropertyId::AttackPerc, attack);
    isSwapped = true;
}

void AncientPower::Deactivate() {
    ActionSkill::Deactivate();
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (isSwapped && caster) {
        // The row the cast read, so the same amounts; they parsed then.
        const float range = SkillParams::Float(*this, 0);
        const float speed = SkillParams::Float(*this, 2);
        const float attack = SkillParams::Float(*this, 3);
        // Only reached after a completed swap, so savedAttackSkill is the attack that the cast
        // found in the slot.
        caster->GetAbilities().SetAttackSkill(savedAttackSkill);
        RoleProperties& properties = caster->GetProperties();
        properties.SubtractValue(PropertyId::AttackRange, range);
        properties.SubtractValue(PropertyId::AttackSpeedPerc, speed);
        properties.SubtractValue(PropertyId::AttackPerc, attack);
    }
    isSwapped = false;
}

}  // namespace quillfen
