/*
 * Fixes one damage value at the attack point and launches a piercing shot that deals it to each
 * opponent touched.
 */
#include "battle/skills/shots/Ultrasonic.h"

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/PiercingShot.h"
#include "battle/skills/shots/ShotSupport.h"

namespace quillfen {

void Ultrasonic::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the wave", [this] {
        const std::string path = SkillParams::Text(*this, 0);
        const float damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        // The rule leaves the count of earlier hits unnamed and unused: at a damage of 50, the
        // third opponent is dealt 50 just like the first, where LongShoot would weaken it.
        PiercingShot::Launch(*this, path, {Distance, Speed, LingerMs},
                             [damage](SkillBase& skill, RoleEntity& role, std::size_t) {
                                 role.TakeDamage(skill.CreateDamageInfo(damage));
                                 SkillQueries::SpawnEffectAt(skill.GetHitEffectPath(), role);
                                 skill.PlayHitSound();
                             });
    });
}

}  // namespace quillfen
