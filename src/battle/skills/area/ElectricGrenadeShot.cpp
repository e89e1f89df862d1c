/*
 * Deals the grenade's blast around the place where the grenade itself is, not around the target it
 * was thrown at. If the skill, its owner, the grenade or its transform has gone, nobody is hit.
 */
#include "battle/skills/area/ElectricGrenadeShot.h"

#include <optional>

#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/area/ElectricGrenade.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void ElectricGrenadeShot::OnArrive() {
    const std::shared_ptr<ElectricGrenade> thrower = skill.lock();
    const std::shared_ptr<RangeProjectileMotion> motion = grenade.lock();
    const std::shared_ptr<ILogicTransform> view = motion ? motion->logicTransform.lock() : nullptr;
    if (!thrower || !view) return;
    const std::shared_ptr<RoleEntity> owner = thrower->GetOwner();
    if (!owner) return;
    const engine::Vector3 centre = view->GetPosition();
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!role || role->IsDead()) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        // The edge counts: with radius 2 a role exactly 2 away is hit. A role without a position
        // is skipped.
        if (!position || !(engine::Vector3::Distance(centre, *position) <= radius)) continue;
        // Each role gets a damage record of its own.
        role->TakeDamage(thrower->CreateDamageInfo(damage));
    }
}

}  // namespace quillfen
