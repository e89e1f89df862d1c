/*
 * While active, hits of the owner's basic attack reach OnAttackHit, which turns a running count
 * into growing, capped damage; switching the skill on or off resets that count.
 */
#include "battle/skills/passive/LavaOut.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void LavaOut::Activate() {
    PassiveSkill::Activate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onHit.Add(Delegate<void()>(this, &LavaOut::OnAttackHit));
    stacks = 0;
}

void LavaOut::Deactivate() {
    PassiveSkill::Deactivate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onHit.Remove(Delegate<void()>(this, &LavaOut::OnAttackHit));
    stacks = 0;
}

void LavaOut::OnAttackHit() {
    Guarded("LavaOut hit", [this] {
        const std::shared_ptr<RoleEntity> target = OwnerTarget();
        if (!SkillQueries::IsAlive(target)) return;
        ++stacks;
        // With parameter 0 at 5 and a cap of 12, successive hits deal 5, 10 and then 12. The count
        // keeps rising past the cap, so the burn can grow again if the role's attack does.
        const float growth = SkillParams::Float(*this, 0) * static_cast<float>(stacks);
        const float cap = ScaleByAttack(0.0f, SkillParams::Float(*this, 1));
        const float amount = growth >= cap ? cap : growth;
        target->TakeDamage(CreateDamageInfo(amount));
    });
}

}  // namespace quillfen
