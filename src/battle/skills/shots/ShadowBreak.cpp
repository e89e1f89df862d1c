/*
 * Computes the damage and the stun time at the attack point, then launches a piercing shot whose
 * rule applies both to each opponent touched. Both numbers are captured by value and stay fixed
 * for the whole flight, and the count of earlier hits is ignored, so later opponents take the full
 * effect.
 */
#include "battle/skills/shots/ShadowBreak.h"

#include <cstdint>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/PiercingShot.h"
#include "battle/skills/shots/ShotSupport.h"
#include "core/FloatRounding.h"

namespace quillfen {

void ShadowBreak::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the shot", [this] {
        const float ratio = SkillParams::Float(*this, 2);
        // Parameter 2 serves twice: 1.5 means 1.5 times the attack in the damage and, times 1000,
        // a stun of 1500 ms.
        const std::int32_t stunMs = FloatRounding::RoundHalfEvenToInt(ratio * 1000.0f);
        const float damage = ScaleByAttack(SkillParams::Float(*this, 1), ratio);
        const std::string path = SkillParams::Text(*this, 0);
        PiercingShot::Launch(*this, path, {Distance, Speed, LingerMs},
                             [damage, stunMs](SkillBase& skill, RoleEntity& role, std::size_t) {
                                 role.TakeDamage(skill.CreateDamageInfo(damage));
                                 SkillQueries::SpawnEffectAt(skill.GetHitEffectPath(), role);
                                 // After the damage: a role the hit killed takes no stun (AddBuff ignores the dead).
                                 // Without the buff row (logged by Create) the hit goes on unstunned.
                                 if (std::shared_ptr<BuffBase> stun = BuffBase::Create(StunBuffId, stunMs)) {
                                     role.AddBuff(stun);
                                 }
                                 skill.PlayHitSound();
                             });
    });
}

}  // namespace quillfen
