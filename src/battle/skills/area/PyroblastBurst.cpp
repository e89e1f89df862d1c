/*
 * Spreads damage from a marked role to the caster's other opponents around it. The flag is spent
 * even if the skill or the marked role has gone, so a burst that stops early is not tried again.
 * Sound and effect come before the position check, so they can play without damage following.
 */
#include "battle/skills/area/PyroblastBurst.h"

#include <optional>

#include "battle/role/RoleEntity.h"
#include "battle/skills/area/Pyroblast.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void PyroblastBurst::Detonate() {
    // Set before anything else: a nested death can run the marked role's handlers again.
    if (fired) return;
    fired = true;
    const std::shared_ptr<Pyroblast> pyroblast = skill.lock();
    const std::shared_ptr<RoleEntity> marked = markedRole.lock();
    if (!pyroblast || !marked) return;
    pyroblast->PlayHitSound();
    SkillQueries::SpawnEffectAt(burstEffectPath, *marked);
    const std::shared_ptr<RoleEntity> caster = pyroblast->GetOwner();
    const std::optional<engine::Vector3> centre = SkillQueries::PositionOf(*marked);
    if (!caster || !centre) return;
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*caster, caster->GetCamp())) {
        // Tested at each step because an earlier hit of this loop may have led to the role's
        // death.
        if (!role || role->IsDead() || role == marked) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        if (!position || !(engine::Vector3::Distance(*centre, *position) < burstRadius)) continue;
        role->TakeDamage(pyroblast->CreateDamageInfo(burstDamage));
    }
}

}  // namespace quillfen
