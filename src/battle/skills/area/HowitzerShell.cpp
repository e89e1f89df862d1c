/*
 * Deals the shell's blast around the transform the shell was aimed at, then shows one effect and
 * plays one sound there. The centre is read once before the loop, so damage dealt to one role
 * cannot shift it for the next.
 */
#include "battle/skills/area/HowitzerShell.h"

#include <optional>

#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/area/CampRoles.h"
#include "battle/skills/area/Howitzer.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void HowitzerShell::OnArrive() {
    const std::shared_ptr<Howitzer> howitzer = skill.lock();
    const std::shared_ptr<RangeProjectileMotion> motion = shell.lock();
    const std::shared_ptr<ILogicTransform> aimed = motion ? motion->target.lock() : nullptr;
    // If the skill or the aimed transform has gone, there is no damage, effect or sound.
    if (!howitzer || !aimed) return;
    const std::shared_ptr<RoleEntity> owner = howitzer->GetOwner();
    if (!owner) return;
    // The target's pose now, or where it stood last when its view has gone.
    const engine::Vector3 centre = aimed->GetPosition();
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!role || role->IsDead()) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        if (!position || !(engine::Vector3::Distance(*position, centre) <= radius)) continue;
        role->TakeDamage(howitzer->CreateDamageInfo(damage));
    }
    // Outside the loop, so a landing that hits nobody still shows its effect and is heard.
    CampRoles::SpawnEffect(howitzer->GetHitEffectPath(), centre, aimed->GetRotation());
    howitzer->PlayHitSound();
}

}  // namespace quillfen
