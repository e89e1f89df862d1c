/*
 * Carries an active skill from its cast to its attack point. Cast starts the animation and hooks a
 * handler; the animation event then runs the attack point, which unhooks it and charges the cost.
 * Deactivate removes the handler if that event has not come.
 */
#include "battle/skills/core/ActionSkill.h"

#include "battle/role/IRoleView.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "config/SkillCfg.h"
#include "core/FloatRounding.h"

namespace quillfen {

namespace {

// Builds an equal delegate at each call, so that Remove can find what Cast added. The call is
// virtual and reaches the subclass's override.
Delegate<void()> AttackPointHandler(ActionSkill* skill) {
    return Delegate<void()>(static_cast<SkillBase*>(skill), &SkillBase::OnAttackPoint);
}

}  // namespace

void ActionSkill::Cast() {
    SkillBase::Cast();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    if (IRoleView* view = role->GetLogicGameObject()) view->CrossFade("Skill", CrossFadeSeconds);
    role->GetAnimEventHandlers()["AttackPoint"].Add(AttackPointHandler(this));
}

void ActionSkill::OnAttackPoint() {
    SkillBase::OnAttackPoint();
    Unhook();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    role->GetProperties().SubtractCurrentValue(PropertyId::Power, PowerCost);
    SetCooldown(CooldownMs(GetCfg().cooldown, role->GetPropertyValue(PropertyId::CoolDown)));
}

void ActionSkill::Deactivate() {
    SkillBase::Deactivate();
    Unhook();
}

// Belongs after the base attack point, which would otherwise charge the cost and set the cooldown
// again.
void ActionSkill::RefundCast() {
    if (const std::shared_ptr<RoleEntity> role = GetOwner()) {
        role->GetProperties().AddCurrentValue(PropertyId::Power, PowerCost);
    }
    SetCooldown(0);
}

// For 8 seconds, 30 percent gives 0.7 x 8000 = 5600 ms; 80 percent gives 0.2, which is lifted to
// 0.5, so 4000 ms. A negative percentage lengthens the cooldown.
int ActionSkill::CooldownMs(float seconds, float coolDownPercent) {
    const float nominal = static_cast<float>(FloatRounding::RoundHalfEvenToInt(seconds * 1000.0f));
    float factor = (100.0f - coolDownPercent) / 100.0f;
    if (CooldownFloor > factor) factor = CooldownFloor;
    return FloatRounding::RoundHalfEvenToInt(factor * nominal);
}

void ActionSkill::Unhook() {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    auto& handlers = role->GetAnimEventHandlers();
    if (const auto entry = handlers.find("AttackPoint"); entry != handlers.end()) {
        entry->second.Remove(AttackPointHandler(this));
    }
}

}  // namespace quillfen
