#include "battle/skills/area/Howitzer.h"

#include <memory>

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/area/HowitzerShell.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void Howitzer::OnAttackPoint() {
    auto record = std::make_shared<HowitzerShell>();
    record->skill = std::static_pointer_cast<Howitzer>(shared_from_this());
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    const std::shared_ptr<RoleEntity> target =
        owner->GetTargetSelector() ? owner->GetTargetSelector()->GetTarget() : nullptr;
    // The idle state only casts at a target in range; one lost before the
    // attack point (or with nothing left to aim at) costs nothing.
    if (!target || !SkillQueries::HasView(*target)) {
        RefundCast();
        return;
    }
    IRoleView* view = owner->GetLogicGameObject();
    if (!view) return;
    record->target = target;
    // Read before the launch, so that a table error sends no shell without a landing.
    const std::string path = SkillParams::Text(*this, 0);
    record->damage = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
    record->radius = SkillParams::Float(*this, 3);

    const LogicTransformLerp& from = view->GetTransform();
    HomingLaunch::Shot shot;
    shot.path = path;
    shot.position = from.GetPosition();
    shot.spawnRotation = from.GetRotation();
    shot.facing = from.GetRotation() * HomingLaunch::Pitch();
    shot.speed = ShellSpeed;
    shot.target = target;
    record->shell = HomingLaunch::Launch(*this, shot, [record] { record->OnArrive(); });
}

}  // namespace quillfen
