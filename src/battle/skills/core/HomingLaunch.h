// HomingLaunch: the one way the basic attacks and the passive skills send a
// homing arc projectile (kind RangePrj) at a role: spawned at a start pose,
// turned to its launch facing, given its speed, its end effect and its arrival
// handler, and homing on the target's logic transform. The target is followed
// through a RoleTransformLink that the arrival handler owns, so the shot
// arrives once even when its target has died or left the board meanwhile.
//
// Called by ProjectileAttack, SputteringAttack, JumpBullet and SoulFire.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class RangeProjectileMotion;
class RoleEntity;
class SkillBase;

class HomingLaunch {
public:
    HomingLaunch() = delete;

    // Shots leave half a unit above the launcher's logic position.
    static constexpr engine::Vector3 StartOffset{0.0f, 0.5f, 0.0f};
    // The turn right-multiplied onto the launch facing: the nose 45 degrees up.
    static engine::Quaternion Pitch() { return engine::Quaternion::Euler(-45.0f, 0.0f, 0.0f); }

    struct Shot {
        std::string path;            // the projectile's pooled view
        engine::Vector3 position{};  // start position
        engine::Quaternion spawnRotation = engine::Quaternion::Identity();
        engine::Quaternion facing = engine::Quaternion::Identity();  // set on the view right after the spawn
        float speed = 9.0f;
        std::string endEffectPath;
        std::shared_ptr<RoleEntity> target;
    };

    // The flying motion, or null when nothing could be launched (no projectile
    // system in the battle, no projectile path: both logged).
    static std::shared_ptr<RangeProjectileMotion> Launch(const SkillBase& launcher, const Shot& shot,
                                                         std::function<void()> onArrive);
};

}  // namespace quillfen
