#include "battle/skills/strike/DangerCut.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleRollIds.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"
#include "core/PseudoRandomRegistry.h"

namespace quillfen {

void DangerCut::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    // The stun lands before the blade, so even a killing cut stunned first.
    StrikeCommon::Stun(*target, StrikeCommon::StunMs(SkillParams::Float(*this, 2)));
    const std::shared_ptr<DamageInfo> hit = CreateDamageInfo(amount);
    // Rolled on the target's own critical id: the failure streak against that role
    // is the same one its other attackers' hits build up.
    if (PseudoRandomRegistry::Instance().Roll(RoleRollIds::GetCriticalRollId(*target), hit->critical)) {
        hit->isCritical = true;
        hit->amount = hit->amount * (hit->criticalDamage + 1.0f);
    }
    target->TakeDamage(hit);
    PlayHitSound();
}

}  // namespace quillfen
