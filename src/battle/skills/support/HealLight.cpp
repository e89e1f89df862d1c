#include "battle/skills/support/HealLight.h"

#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/support/SupportQueries.h"
#include "battle/world/BattleWorld.h"

namespace quillfen {

void HealLight::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    BattleWorld* world = SupportQueries::WorldOf(*caster);
    if (!world) return;

    // A role at full Health can be chosen (its share equals the start); a share
    // above 1 or one that is not a number (no maximum) never is.
    std::shared_ptr<RoleEntity> target;
    float best = 1.0f;
    for (const std::shared_ptr<RoleEntity>& role : world->GetRoles(caster->GetCamp())) {
        if (!SkillQueries::IsAlive(role)) continue;
        const float ratio =
            role->GetCurrentValue(PropertyId::Health) / role->GetPropertyValue(PropertyId::Health);
        if (ratio <= best) {
            target = role;
            best = ratio;
        }
    }
    if (!target) return;

    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    const float flat = SkillParams::Float(*this, 0);
    const float casterMaxHealth = caster->GetPropertyValue(PropertyId::Health);
    const float share = SkillParams::Float(*this, 1);
    target->Heal(flat + casterMaxHealth * share);
    PlayHitSound();
}

}  // namespace quillfen
