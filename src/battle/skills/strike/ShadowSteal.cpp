/*
 * Strikes a group drawn around the caster's target and turns each kill into a heal. OnAttackPoint
 * walks the drawn roles one by one, and whenever a blow reports its victim dead it asks
 * WeakestAlly whom to heal before going on to the next.
 */
#include "battle/skills/strike/ShadowSteal.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/CampRoles.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void ShadowSteal::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const float amount = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
    const int extra = SkillParams::Int(*this, 2);
    const float healShare = SkillParams::Float(*this, 3);
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    // Only a missing target gives the cast back; one that is present but dead is skipped in the
    // loop below and the cast stays spent.
    if (!target) {
        RefundCast();
        return;
    }
    for (const std::shared_ptr<RoleEntity>& role : CampRoles::PickRandomAllies(target, extra)) {
        if (!role || role->IsDead()) continue;
        const std::shared_ptr<DamageInfo> info = role->TakeDamage(CreateDamageInfo(amount));
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *role);
        if (!info || !info->targetDead) continue;
        // Chosen anew for every kill, so an earlier heal counts and two kills may heal two
        // different allies. A victim with 1000 maximum Health and a share of 0.2 heals 200.
        if (const std::shared_ptr<RoleEntity> ally = WeakestAlly(*owner)) {
            ally->Heal(healShare * role->GetPropertyValue(PropertyId::Health));
        }
    }
}

std::shared_ptr<RoleEntity> ShadowSteal::WeakestAlly(const RoleEntity& owner) const {
    std::shared_ptr<RoleEntity> weakest;
    float lowest = 0.0f;
    for (const std::shared_ptr<RoleEntity>& ally : CampRoles::GetRoles(owner, owner.GetCamp())) {
        if (!ally || ally->IsDead()) continue;
        const float ratio = ally->GetCurrentValue(PropertyId::Health) / ally->GetPropertyValue(PropertyId::Health);
        // The null test admits the first living ally, as no ratio would fall below the starting 0.
        // Shares are compared, not points: 300 of 1000 (0.3) is weaker than 200 of 400 (0.5).
        if (!weakest || ratio < lowest) {
            weakest = ally;
            lowest = ratio;
        }
    }
    return weakest;
}

}  // namespace quillfen
