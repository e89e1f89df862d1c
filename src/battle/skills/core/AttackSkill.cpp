/*
 * Provides the basic attack: its timing, its damage and the outcome of a hit. Cast plays the
 * animation and hooks the attack point, which unhooks itself and starts the interval until the
 * next attack. ResolveHit is a separate step that takes a prepared damage record, asks the target
 * for a verdict and pays out Power, healing and events accordingly. It also writes the outcome
 * into that record, where its listeners and the caller can read it.
 */
#include "battle/skills/core/AttackSkill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/role/DamageInfo.h"
#include "battle/role/DamageResult.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IRoleView.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/role/EntityEvents.h"
#include "core/EventIds.h"
#include "core/FloatRounding.h"

namespace quillfen {

namespace {

Delegate<void()> AttackPointHandler(AttackSkill* skill) {
    return Delegate<void()>(static_cast<SkillBase*>(skill), &SkillBase::OnAttackPoint);
}

}  // namespace

void AttackSkill::Cast() {
    SkillBase::Cast();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    if (IRoleView* view = role->GetLogicGameObject()) {
        view->CrossFade("Attack", CrossFadeSeconds);
        // The animation is sped up by the same percentage that shortens the interval, though
        // IntervalFloor limits only the interval.
        view->SetAnimatorFloat("AttackSpeed", 1.0f + role->GetPropertyValue(PropertyId::AttackSpeedPerc));
    }
    role->GetAnimEventHandlers()["AttackPoint"].Add(AttackPointHandler(this));
}

void AttackSkill::OnAttackPoint() {
    SkillBase::OnAttackPoint();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    auto& handlers = role->GetAnimEventHandlers();
    if (const auto entry = handlers.find("AttackPoint"); entry != handlers.end()) {
        entry->second.Remove(AttackPointHandler(this));
    }
    SetCooldown(AttackInterval(role->GetPropertyValue(PropertyId::AttackSpeed),
                               role->GetPropertyValue(PropertyId::AttackSpeedPerc)));
}

void AttackSkill::Deactivate() {
    SkillBase::Deactivate();
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (!role) return;
    auto& handlers = role->GetAnimEventHandlers();
    const auto entry = handlers.find("AttackPoint");
    if (entry == handlers.end()) return;
    // Several casts may each have left a handler behind, so removal repeats until the count stops
    // falling. With two of ours among three handlers the count goes 3, 2, 1, and a last pass that
    // removes nothing ends the loop.
    for (std::size_t before = entry->second.Count() + 1; entry->second.Count() < before;) {
        before = entry->second.Count();
        entry->second.Remove(AttackPointHandler(this));
    }
}

// The attackSpeed argument is the seconds between attacks, not a rate. With 1.2 and a percentage
// of 0.5 the base is 1200 ms and the factor 1 / 1.5, so 800 ms, unless IntervalFloor is higher
// than that factor. At -1 or below the factor is infinite, and a positive base ends at the largest
// int.
int AttackSkill::AttackInterval(float attackSpeed, float attackSpeedPerc) {
    const float base = static_cast<float>(FloatRounding::RoundHalfEvenToInt(attackSpeed * 1000.0f));
    const float speedUp = 1.0f + attackSpeedPerc;
    const float factor =
        speedUp > 0.0f ? std::max(IntervalFloor, 1.0f / speedUp) : std::numeric_limits<float>::infinity();
    float interval = factor * base;
    // An infinite factor on a zero base is no number; anything else stays within the int range.
    if (std::isnan(interval)) interval = 0.0f;
    // 2^31 is finite and converts to the largest int.
    interval = std::clamp(interval, -2147483648.0f, 2147483648.0f);
    return FloatRounding::RoundHalfEvenToInt(interval);
}

std::shared_ptr<DamageInfo> AttackSkill::CreateAttackDamage() const {
    // No flat part and the whole scaled attack.
    return CreateDamageInfo(ScaleByAttack(0.0f, 1.0f));
}

std::shared_ptr<RoleEntity> AttackSkill::CurrentTarget() const {
    const std::shared_ptr<RoleEntity> role = GetOwner();
    TargetSelector* selector = role ? role->GetTargetSelector() : nullptr;
    return selector ? selector->GetTarget() : nullptr;
}

// A PowerReg of 10 with a PowerRegPerc of 0.2 gives 12.
float AttackSkill::PowerGain(const RoleEntity& attacker) {
    return attacker.GetPropertyValue(PropertyId::PowerReg) *
           (1.0f + attacker.GetPropertyValue(PropertyId::PowerRegPerc));
}

// The info must not be null, as it is written to even when the target is dead. That early exit
// raises no event; past it, onAfterHit follows every verdict, while onHit is raised for a success
// only.
void AttackSkill::ResolveHit(const std::shared_ptr<DamageInfo>& info, const std::shared_ptr<RoleEntity>& target) {
    if (!SkillQueries::IsAlive(target)) {
        info->targetDead = true;
        return;
    }
    // Comes before CheckHit, so listeners see the record before the target judges it.
    if (!onBeforeHit.Empty()) onBeforeHit.Invoke(info);
    const std::shared_ptr<RoleEntity> attacker = GetOwner();
    switch (target->CheckHit(info)) {
        case DamageResult::Dodge:
            if (attacker) {
                // An attacker outside any fight has nobody to tell.
                if (attacker->GetBattleWorld()) EntityEvents::Post(*attacker, EventIds::Dodge, target);
                attacker->GetProperties().AddCurrentValue(PropertyId::Power, PowerGain(*attacker) * DodgePowerShare);
            }
            info->isDodged = true;
            break;
        case DamageResult::Dead:
            info->targetDead = true;
            break;
        case DamageResult::Success: {
            target->TakeDamage(info);
            SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
            if (attacker) attacker->GetProperties().AddCurrentValue(PropertyId::Power, PowerGain(*attacker));
            PlayHitSound();
            if (attacker) {
                const float draw = attacker->GetPropertyValue(PropertyId::Draw);
                // The amount is read after TakeDamage, so a change made to the record there counts
                // for the healing too. With a draw of 0.1 and an amount of 80 the attacker heals
                // 8.
                if (draw > 0.0f && info->amount > 0.0f) attacker->Heal(info->amount * draw);
            }
            onHit.Invoke();
            break;
        }
    }
    if (!onAfterHit.Empty()) onAfterHit.Invoke(info);
}

}  // namespace quillfen
