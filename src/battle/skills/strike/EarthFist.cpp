#include "battle/skills/strike/EarthFist.h"

#include <algorithm>
#include <optional>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void EarthFist::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // The slam shows the cast effect a second time, as written in the row.
    SkillQueries::SpawnEffectAt(GetCastEffectPath(), *owner);
    const float maxHealth = owner->GetPropertyValue(PropertyId::Health);
    // A sheet without Health gives no ratio (it would be NaN): no missing share.
    const float missing =
        maxHealth > 0.0f ? std::clamp(1.0f - owner->GetCurrentValue(PropertyId::Health) / maxHealth, 0.0f, 1.0f) : 0.0f;
    const float base = ScaleByAttack(SkillParams::Float(*this, 0), SkillParams::Float(*this, 1));
    const float radius = SkillParams::Float(*this, 2);
    // Fixed before the loop: what the caster suffers meanwhile changes no later hit.
    const float amount = (1.0f + missing) * base;
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!role || role->IsDead()) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        const std::optional<engine::Vector3> centre = SkillQueries::PositionOf(*owner);
        if (position && centre && engine::Vector3::Distance(*position, *centre) <= radius) {
            role->TakeDamage(CreateDamageInfo(amount));
        }
        // Asked for every living opponent; the clip's replay cooldown keeps it to one a cast.
        PlayHitSound();
    }
}

}  // namespace quillfen
