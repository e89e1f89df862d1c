// The homing arc projectile (kind RangePrj) of the ranged basic attacks and
// most projectile skills: it flies toward a point half a unit above its
// target and, within 0.3 units on the ground plane, runs onArrive once and
// finishes. Without a target (or once the target is gone) it finishes
// quietly. The launcher applies the hit in its arrival handler.
#pragma once

#include <memory>

#include "battle/fx/projectiles/ProjectileMotion.h"

namespace quillfen {

class RangeProjectileMotion : public ProjectileMotion {
public:
    static constexpr float kArriveDistance = 0.3f;

    RangeProjectileMotion() = default;

    // The next tick aims at the new target; the counters run on.
    void SetTarget(std::weak_ptr<ILogicTransform> value) { target = std::move(value); }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    void Tick(int ms) override;

    std::weak_ptr<ILogicTransform> target;
    float speed = 0.0f;
    float arcSpeed = 10.0f;
};

}  // namespace quillfen
