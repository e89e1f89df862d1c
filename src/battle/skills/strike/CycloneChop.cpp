#include "battle/skills/strike/CycloneChop.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void CycloneChop::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    const float share = SkillParams::Float(*this, 2);
    const float radius = SkillParams::Float(*this, 3);
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!SkillQueries::IsAlive(role) || !StrikeCommon::IsWithin(*owner, *role, radius)) continue;
        role->TakeDamage(CreateDamageInfo(amount));
        // Everything below runs for a role the blow has just killed too.
        const float drained = share * role->GetCurrentValue(PropertyId::Power);
        role->GetProperties().SubtractCurrentValue(PropertyId::Power, drained);
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *role);
        // The caster gains what was reckoned, not what the role actually lost.
        owner->GetProperties().AddCurrentValue(PropertyId::Power, drained);
        SetCooldown(GetCooldown() - CooldownCutPerHitMs);
    }
    PlayHitSound();
}

}  // namespace quillfen
