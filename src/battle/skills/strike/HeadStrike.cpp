#include "battle/skills/strike/HeadStrike.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void HeadStrike::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    // The target as it stands at the blow, wherever it is: the cast is spent either way.
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    target->TakeDamage(CreateDamageInfo(amount));
    PlayHitSound();
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    // A blow that killed stuns nobody: a dead role takes no buff.
    StrikeCommon::Stun(*target, StrikeCommon::StunMs(SkillParams::Float(*this, 2)));
}

}  // namespace quillfen
