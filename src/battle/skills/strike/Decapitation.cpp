/*
 * Strikes the role picked when the cast starts, not whoever is aimed at when the animation lands.
 * Cast stores that role weakly; OnAttackPoint unhooks itself, charges Power and cooldown, and only
 * then looks the role up. If it is gone or dead by then, the charge stands and nothing is shown.
 * Otherwise the outcome of the blow decides which effect and sound play and whether the charge is
 * undone.
 */
#include "battle/skills/strike/Decapitation.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/RoleRollIds.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/SkillCfg.h"
#include "core/FloatRounding.h"
#include "core/PseudoRandomRegistry.h"

namespace quillfen {

void Decapitation::Cast() {
    ActionSkill::Cast();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    std::shared_ptr<RoleEntity> aimed =
        owner && owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    if (aimed && !SkillQueries::HasView(*aimed)) aimed = nullptr;
    // Stored even when null, so a role left over from an earlier cast cannot be struck by this
    // one.
    target = aimed;
}

void Decapitation::OnAttackPoint() {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // Not the base's attack point: no cast effect at the caster, and a cooldown the CoolDown property leaves whole.
    auto& handlers = owner->GetAnimEventHandlers();
    if (const auto entry = handlers.find("AttackPoint"); entry != handlers.end()) {
        entry->second.Remove(Delegate<void()>(static_cast<SkillBase*>(this), &SkillBase::OnAttackPoint));
    }
    owner->GetProperties().SubtractCurrentValue(PropertyId::Power, PowerCost);
    SetCooldown(FloatRounding::RoundHalfEvenToInt(GetCfg().cooldown * 1000.0f));

    const std::shared_ptr<RoleEntity> victim = target.lock();
    if (!SkillQueries::IsAlive(victim)) return;
    const float amount = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
    const std::shared_ptr<DamageInfo> info = CreateDamageInfo(amount);
    // The same roll id as the basic attacks' critical hits on that role: they share its streak.
    if (PseudoRandomRegistry::Instance().Roll(RoleRollIds::GetCriticalRollId(*victim), info->critical)) {
        info->isCritical = true;
        // With an amount of 200 and criticalDamage of 0.5 the blow becomes 200 x 1.5 = 300, before
        // TakeDamage sees it.
        info->amount = info->amount * (1.0f + info->criticalDamage);
    }
    victim->TakeDamage(info);
    if (victim->IsDead()) {
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *victim);
        PlayHitSound();
        owner->GetProperties().AddCurrentValue(PropertyId::Power, PowerCost);
        // Overwrites the cooldown set before the strike; charging after the blow instead would
        // wipe out this refund.
        SetCooldown(0);
    } else {
        SkillQueries::SpawnEffectAt(GetCastEffectPath(), *victim);
        PlayCastSound();
    }
}

}  // namespace quillfen
