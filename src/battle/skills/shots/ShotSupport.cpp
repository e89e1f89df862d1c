/*
 * Small lookups and builders for the projectile skills. The lookups walk from skill to owner to
 * view or target selector and give null at the first missing link, so callers test only the final
 * result.
 */
#include "battle/skills/shots/ShotSupport.h"

#include <string>

#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/role/TargetSelector.h"
#include "engine/core/Log.h"

namespace quillfen {

LogicTransformLerp* ShotSupport::TransformOf(const RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    // The pointer refers to a transform the view hands out by reference; use it at once and do not
    // keep it in an arrival handler.
    return view ? &view->GetTransform() : nullptr;
}

LogicTransformLerp* ShotSupport::CasterTransform(const SkillBase& skill) {
    const std::shared_ptr<RoleEntity> owner = skill.GetOwner();
    return owner ? TransformOf(*owner) : nullptr;
}

std::shared_ptr<RoleEntity> ShotSupport::CurrentTarget(const SkillBase& skill) {
    const std::shared_ptr<RoleEntity> owner = skill.GetOwner();
    const TargetSelector* selector = owner ? owner->GetTargetSelector() : nullptr;
    return selector ? selector->GetTarget() : nullptr;
}

HomingLaunch::Shot ShotSupport::FromCaster(const LogicTransformLerp& from, engine::Vector3 offset, bool pitched) {
    HomingLaunch::Shot shot;
    // The offset is added without being rotated: from (2, 0, 3), an offset of (0, 0.5, 0) starts
    // the shot at (2, 0.5, 3) whichever way the caster faces.
    shot.position = from.GetPosition() + offset;
    shot.spawnRotation = from.GetRotation();
    shot.facing = pitched ? from.GetRotation() * HomingLaunch::Pitch() : from.GetRotation();
    return shot;
}

void ShotSupport::ReportDataError(const SkillBase& skill, std::string_view what, const SkillDataError& error) {
    engine::Log::Error(
        "Skill", std::string(error.what()) + "; " + std::string(what) + " of skill " + skill.GetId() + " stopped");
}

}  // namespace quillfen
