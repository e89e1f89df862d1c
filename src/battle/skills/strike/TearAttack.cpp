#include "battle/skills/strike/TearAttack.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void TearAttack::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    const std::shared_ptr<DamageInfo> hit = target->TakeDamage(CreateDamageInfo(amount));
    // The damage after defence, also what went beyond the Health the target had.
    const float dealt = hit->amount;
    const float share = SkillParams::Float(*this, 2);
    // A caster that died of the blow (a reflection) is not healed: Heal ignores the dead.
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) owner->Heal(dealt * share);
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    PlayHitSound();
}

}  // namespace quillfen
