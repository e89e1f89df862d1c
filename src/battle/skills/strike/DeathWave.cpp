#include "battle/skills/strike/DeathWave.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void DeathWave::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // One wave, shown once at the caster, whoever it reaches.
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *owner);
    const float amount = StrikeCommon::BlowAmount(*this);
    const float radius = SkillParams::Float(*this, 2);
    const std::int32_t stunMs = StrikeCommon::StunMs(SkillParams::Float(*this, 3));
    PlayHitSound();
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!SkillQueries::IsAlive(role) || !StrikeCommon::IsWithin(*owner, *role, radius)) continue;
        // Stunned before the blow, so a role the wave kills was stunned first.
        StrikeCommon::Stun(*role, stunMs);
        role->TakeDamage(CreateDamageInfo(amount));
    }
}

}  // namespace quillfen
