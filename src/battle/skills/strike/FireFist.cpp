/*
 * Punches one target and, depending on the Health it had beforehand, spreads a second hit over the
 * other opponents. OnAttackPoint works out both amounts first, so nothing the blow changes can
 * alter the splash, and then either stops after the punch or hands over to SplashOthers.
 */
#include "battle/skills/strike/FireFist.h"

#include <algorithm>

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

namespace {

std::shared_ptr<RoleEntity> CurrentTarget(const RoleEntity& owner) {
    return owner.GetTargetSelector() ? owner.GetTargetSelector()->GetTarget() : nullptr;
}

}  // namespace

void FireFist::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::shared_ptr<RoleEntity> target = CurrentTarget(*owner);
    const float amount = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
    const float threshold = SkillParams::Float(*this, 2);
    // With a punch of 200 and parameter 3 at 0.5, the others take 100 each.
    const float burst = amount * SkillParams::Float(*this, 3);
    // Taken before the blow: a blow that brings the target low sets off nothing.
    float health = 0.0f;
    float maxHealth = 0.0f;
    if (target) {
        health = target->GetCurrentValue(PropertyId::Health);
        maxHealth = target->GetPropertyValue(PropertyId::Health);
    }
    const std::shared_ptr<DamageInfo> blow = CreateDamageInfo(amount);
    PlayHitSound();
    if (SkillQueries::IsAlive(target)) {
        target->TakeDamage(blow);
        // Strictly above the threshold stops here: with 0.25, a target at 400 of 1000 ends the
        // skill, while one at exactly 250 of 1000 lets the splash follow.
        if (health / maxHealth > threshold) return;
    }
    SplashOthers(burst);
}

void FireFist::SplashOthers(float amount) {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    std::vector<std::shared_ptr<RoleEntity>> others = SkillQueries::GetOpponents(*owner, owner->GetCamp());
    // Asked again after the blow, so the role left out is the one aimed at now; with no target
    // nobody is left out.
    const std::shared_ptr<RoleEntity> target = CurrentTarget(*owner);
    // The list is a local copy, so erasing from it changes no one else's.
    if (target) others.erase(std::remove(others.begin(), others.end(), target), others.end());
    for (const std::shared_ptr<RoleEntity>& role : others) {
        if (!role || role->IsDead()) continue;
        role->TakeDamage(CreateDamageInfo(amount));
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *role);
    }
}

}  // namespace quillfen
