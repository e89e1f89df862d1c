/*
 * Fires a bullet that homes on the owner's current target. OnAttackPoint prepares a shared record
 * with the skill and target, runs the base step, and launches only if there is a target with a
 * view; what the hit does is left to the record's OnArrive.
 */
#include "battle/skills/area/PoisonBullet.h"

#include <memory>

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/PoisonBulletShot.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void PoisonBullet::OnAttackPoint() {
    auto record = std::make_shared<PoisonBulletShot>();
    record->skill = std::static_pointer_cast<PoisonBullet>(shared_from_this());
    // Runs before the target is checked, so the base step also happens for a cast that fires
    // nothing.
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    record->target = target;
    // A bullet with nothing to home on would only vanish: none is fired, and the cost stays spent.
    if (!target || !SkillQueries::HasView(*target)) return;
    IRoleView* view = owner->GetLogicGameObject();
    if (!view) return;

    const LogicTransformLerp& from = view->GetTransform();
    HomingLaunch::Shot shot;
    shot.path = SkillParams::Text(*this, 0);
    shot.position = from.GetPosition() + LaunchOffset;
    shot.spawnRotation = from.GetRotation();
    shot.facing = from.GetRotation();
    shot.speed = BulletSpeed;
    shot.endEffectPath = GetHitEffectPath();
    shot.target = target;
    // The handler's copy of the pointer keeps the record alive after this method returns.
    HomingLaunch::Launch(*this, shot, [record] { record->OnArrive(); });
}

}  // namespace quillfen
