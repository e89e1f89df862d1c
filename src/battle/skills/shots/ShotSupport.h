// ShotSupport: what the single-target projectile skills share: the caster's
// and a role's logic transform, the caster's current target, the homing shot
// leaving from the caster, and the guard that turns a bad parameter entry of
// the skill's row into a logged error that ends the attack point (the Power
// and the cooldown are spent by then, as for any cast).
//
// Stateless; called by BloodShoot, Sniping, FlyingKunai, AngerOfSparda,
// SplitShot and the piercing shots.
#pragma once

#include <memory>
#include <string_view>

#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillDataError.h"
#include "engine/math/Vector.h"

namespace quillfen {

class LogicTransformLerp;
class RoleEntity;
class SkillBase;

class ShotSupport {
public:
    ShotSupport() = delete;

    // The logic transform of the role's view; null when it has no view.
    static LogicTransformLerp* TransformOf(const RoleEntity& role);
    // The caster's logic transform; null without a caster or a view.
    static LogicTransformLerp* CasterTransform(const SkillBase& skill);
    // The caster's current target as stored (dead or alive), or null.
    static std::shared_ptr<RoleEntity> CurrentTarget(const SkillBase& skill);
    // A homing shot from the caster's logic position raised by `offset`, spawned
    // with the caster's rotation and then turned to it, or to it with the nose
    // 45 degrees up when `pitched`. No end effect; the caller sets the rest.
    static HomingLaunch::Shot FromCaster(const LogicTransformLerp& from, engine::Vector3 offset, bool pitched);

    // Runs the operation; a SkillDataError it raises is logged and ends it.
    template <class Operation>
    static void Guarded(const SkillBase& skill, std::string_view what, Operation&& operation) {
        try {
            operation();
        } catch (const SkillDataError& error) {
            ReportDataError(skill, what, error);
        }
    }

private:
    static void ReportDataError(const SkillBase& skill, std::string_view what, const SkillDataError& error);
};

}  // namespace quillfen
