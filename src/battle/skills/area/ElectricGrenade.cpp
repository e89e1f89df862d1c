/*
 * Throws a grenade whose blast is settled at the throw but dealt on arrival. OnAttackPoint fills a
 * shared record with damage and radius, checks the target, and launches with a handler that calls
 * the record's OnArrive.
 */
#include "battle/skills/area/ElectricGrenade.h"

#include <memory>

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/ElectricGrenadeShot.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void ElectricGrenade::OnAttackPoint() {
    auto record = std::make_shared<ElectricGrenadeShot>();
    // Needs the skill to be held by a shared_ptr, as those from SkillBase::Create are.
    record->skill = std::static_pointer_cast<ElectricGrenade>(shared_from_this());
    ActionSkill::OnAttackPoint();
    const std::string path = SkillParams::Text(*this, 0);
    record->damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
    record->radius = SkillParams::Float(*this, 3);
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    // A living target without a view has nowhere to be aimed at: given back like no target.
    if (!SkillQueries::IsAlive(target) || !SkillQueries::HasView(*target)) {
        RefundCast();
        return;
    }
    IRoleView* view = owner->GetLogicGameObject();
    if (!view) return;

    const LogicTransformLerp& from = view->GetTransform();
    HomingLaunch::Shot shot;
    shot.path = path;
    // The offset is added in world axes; it does not turn with the caster.
    shot.position = from.GetPosition() + HomingLaunch::StartOffset;
    shot.spawnRotation = from.GetRotation();
    shot.facing = from.GetRotation() * HomingLaunch::Pitch();
    shot.speed = GrenadeSpeed;
    shot.endEffectPath = GetHitEffectPath();
    shot.target = target;
    // The handler owns the record while the record holds the grenade weakly, so neither keeps the
    // other alive. The link is set once Launch has returned, and OnArrive needs it to find the
    // blast's centre.
    record->grenade = HomingLaunch::Launch(*this, shot, [record] { record->OnArrive(); });
}

}  // namespace quillfen
