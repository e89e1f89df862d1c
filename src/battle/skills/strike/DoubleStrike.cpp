/*
 * Hooks two handlers at the cast and lets the animation drive the rest: each "AttackPoint" runs
 * one strike with its own charge, and "ActionDone" takes the handlers out. Deactivate goes through
 * the same Unhook, so a skill removed in mid-animation leaves no handler pointing at it.
 */
#include "battle/skills/strike/DoubleStrike.h"

#include "battle/role/IRoleView.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/SkillCfg.h"
#include "core/FloatRounding.h"

namespace quillfen {

namespace {

// Adding and removing each build a new delegate, so both go through this helper to name the same
// object and method; a pair that differed would leave the handler hooked.
Delegate<void()> StrikeHandler(DoubleStrike* skill) {
    return Delegate<void()>(static_cast<SkillBase*>(skill), &SkillBase::OnAttackPoint);
}

Delegate<void()> DoneHandler(DoubleStrike* skill) {
    return Delegate<void()>(skill, &DoubleStrike::OnActionDone);
}

}  // namespace

void DoubleStrike::Cast() {
    SkillBase::Cast();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    if (IRoleView* view = owner->GetLogicGameObject()) view->CrossFade("Skill", CrossFadeSeconds);
    auto& handlers = owner->GetAnimEventHandlers();
    handlers["AttackPoint"].Add(StrikeHandler(this));
    handlers["ActionDone"].Add(DoneHandler(this));
}

void DoubleStrike::Deactivate() {
    SkillBase::Deactivate();
    Unhook();
}

void DoubleStrike::OnAttackPoint() {
    SkillBase::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // Read again at every strike, so a role that changes its aim between two events lands the
    // second blow on the new target.
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    if (SkillQueries::IsAlive(target)) {
        const float damage = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
        target->TakeDamage(CreateDamageInfo(damage));
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
        PlayHitSound();
    }
    // Outside the check for a living target: a strike that finds nobody is charged as well. A clip
    // with two events asks for 2 x 100 = 200 Power and starts the cooldown afresh at the second.
    owner->GetProperties().SubtractCurrentValue(PropertyId::Power, PowerCost);
    SetCooldown(FloatRounding::RoundHalfEvenToInt(GetCfg().cooldown * 1000.0f));
}

void DoubleStrike::OnActionDone() {
    Unhook();
}

void DoubleStrike::Unhook() {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    auto& handlers = owner->GetAnimEventHandlers();
    // Looked up with find because indexing, as Cast does, would add an empty entry for an event
    // that has none.
    if (const auto entry = handlers.find("AttackPoint"); entry != handlers.end())
        entry->second.Remove(StrikeHandler(this));
    if (const auto entry = handlers.find("ActionDone"); entry != handlers.end())
        entry->second.Remove(DoneHandler(this));
}

}  // namespace quillfen
