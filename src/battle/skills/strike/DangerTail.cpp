#include "battle/skills/strike/DangerTail.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void DangerTail::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    target->TakeDamage(CreateDamageInfo(amount));
    // Points, not a share; the drained Power is lost, the caster gains none. A
    // target the blow killed is drained all the same.
    target->GetProperties().SubtractCurrentValue(PropertyId::Power, SkillParams::Float(*this, 2));
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    PlayHitSound();
}

}  // namespace quillfen
