/*
 * Reads the row's parameters at the attack point and hands PiercingShot::Launch a flight and a hit
 * rule. The rule keeps its numbers by value because it runs later, on contact, after the attack
 * point has returned.
 */
#include "battle/skills/shots/LongShoot.h"

#include <cmath>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/PiercingShot.h"
#include "battle/skills/shots/ShotSupport.h"

namespace quillfen {

void LongShoot::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the shot", [this] {
        const std::string path = SkillParams::Text(*this, 0);
        const float base = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        const float keep = 1.0f - SkillParams::Float(*this, 3);
        PiercingShot::Launch(*this, path, {Distance, Speed, LingerMs},
                             [base, keep](SkillBase& skill, RoleEntity& role, std::size_t earlier) {
                                 // Geometric falloff: with a base of 100 and parameter 3 at 0.2,
                                 // keep is 0.8, so earlier = 0, 1, 2 gives 100, 80, 64.
                                 const float amount = base * std::pow(keep, static_cast<float>(earlier));
                                 role.TakeDamage(skill.CreateDamageInfo(amount));
                                 SkillQueries::SpawnEffectAt(skill.GetHitEffectPath(), role);
                                 skill.PlayHitSound();
                             });
    });
}

}  // namespace quillfen
