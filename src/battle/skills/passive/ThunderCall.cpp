/*
 * Marks the switch-on with an effect, a sound and a buff, then adds a separate damaging strike to
 * hits of the owner's basic attack. The activated flag ties the two halves together: Activate does
 * its one-time work only while it is false, and Deactivate unhooks the attack only when it is
 * true.
 */
#include "battle/skills/passive/ThunderCall.h"

#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void ThunderCall::Activate() {
    PassiveSkill::Activate();
    Guarded("ThunderCall activation", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        if (!owner) return;
        // A second activation without a deactivation between must not add the handler again, or
        // one hit would strike twice; it would also repeat the buff and the effects.
        if (!activated) {
            SkillQueries::SpawnEffectAt(GetHitEffectPath(), *owner);
            PlayCastSound();
            // A buff id without a row was logged by the factory; the strikes still come.
            if (std::shared_ptr<BuffBase> buff = BuffBase::Create(SkillParams::Text(*this, 0))) owner->AddBuff(buff);
            if (SkillBase* attack = OwnerAttackSkill()) {
                attack->onHit.Add(Delegate<void()>(this, &ThunderCall::OnAttackHit));
            }
        }
        activated = true;
    });
}

void ThunderCall::Deactivate() {
    PassiveSkill::Deactivate();
    if (activated) {
        if (SkillBase* attack = OwnerAttackSkill()) {
            attack->onHit.Remove(Delegate<void()>(this, &ThunderCall::OnAttackHit));
        }
    }
    activated = false;
}

void ThunderCall::OnAttackHit() {
    Guarded("ThunderCall hit", [this] {
        const std::shared_ptr<RoleEntity> target = OwnerTarget();
        if (!SkillQueries::IsAlive(target)) return;
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
        PlayHitSound();
        // With parameter 1 at 10, parameter 2 at 0.5 and an attack of 100, the strike carries 60.
        const float amount = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        target->TakeDamage(CreateDamageInfo(amount));
    });
}

}  // namespace quillfen
