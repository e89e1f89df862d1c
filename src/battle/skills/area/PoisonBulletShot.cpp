/*
 * Resolves the arrival of a poison bullet: the struck role takes a hit, then living roles of its
 * own camp near it get a poison buff. Nothing happens when the skill has gone or the target died
 * during the flight, so no poison spreads then either. The effect and the sound come last, and
 * both need the struck role to have a view.
 */
#include "battle/skills/area/PoisonBulletShot.h"

#include <optional>

#include "battle/role/BuffBase.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/area/CampRoles.h"
#include "battle/skills/area/PoisonBullet.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void PoisonBulletShot::OnArrive() {
    const std::shared_ptr<RoleEntity> struck = target.lock();
    const std::shared_ptr<PoisonBullet> bullet = skill.lock();
    if (!SkillQueries::IsAlive(struck) || !bullet) return;
    const float amount = bullet->ScaleByAttack(SkillParams::Float(*bullet, 1), SkillParams::Float(*bullet, 2));
    struck->TakeDamage(bullet->CreateDamageInfo(amount));

    // Read after the hit: a target it killed still stands where it fell.
    IRoleView* view = struck->GetLogicGameObject();
    if (!view) return;
    const engine::Vector3 centre = view->GetTransform().GetPosition();
    for (const std::shared_ptr<RoleEntity>& role : CampRoles::GetRoles(*struck, struck->GetCamp())) {
        if (!role || role == struck || role->IsDead()) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        // Written as a negated <= so that a distance that is not a number skips the role as well.
        if (!position || !(engine::Vector3::Distance(*position, centre) <= PoisonBullet::PoisonRadius)) continue;
        // A missing row is logged by the factory; that role goes unpoisoned.
        if (const std::shared_ptr<BuffBase> poison = BuffBase::Create(PoisonBullet::PoisonBuffId)) {
            role->AddBuff(poison);
        }
    }
    CampRoles::SpawnEffect(bullet->GetHitEffectPath(), centre, view->GetTransform().GetRotation());
    bullet->PlayHitSound();
}

}  // namespace quillfen
