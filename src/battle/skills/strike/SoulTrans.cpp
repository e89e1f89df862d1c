#include "battle/skills/strike/SoulTrans.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

namespace {

// The living role of the caster's side with the least current Health, the caster
// left out; the earlier in the list keeps a tie.
std::shared_ptr<RoleEntity> WeakestAlly(const std::shared_ptr<RoleEntity>& caster) {
    std::shared_ptr<RoleEntity> chosen;
    float lowest = 0.0f;
    for (const std::shared_ptr<RoleEntity>& role : StrikeCommon::OwnSide(*caster)) {
        if (role == caster || !SkillQueries::IsAlive(role)) continue;
        const float health = role->GetCurrentValue(PropertyId::Health);
        if (!chosen || health < lowest) {
            chosen = role;
            lowest = health;
        }
    }
    return chosen;
}

}  // namespace

void SoulTrans::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float share = SkillParams::Float(*this, 2);
    // Shown before the blow, where the target stands.
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    const float amount = StrikeCommon::BlowAmount(*this);
    const std::shared_ptr<DamageInfo> hit = target->TakeDamage(CreateDamageInfo(amount));
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) {
        if (const std::shared_ptr<RoleEntity> ally = WeakestAlly(owner)) ally->Heal(share * hit->amount);
    }
    PlayHitSound();
}

}  // namespace quillfen
