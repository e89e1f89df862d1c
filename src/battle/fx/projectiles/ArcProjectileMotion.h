// Base of the two homing arc projectiles, the range and the elastic kind: the
// target, the speeds and the flight step toward a point half a unit above the
// target, rising at launch and sinking at the end, never below the aim height
// (single precision throughout). The kinds differ only in what a lost target
// and an arrival do. Launchers write the public fields like any motion's.
#pragma once

#include <memory>

#include "battle/fx/ILogicTransform.h"
#include "battle/fx/projectiles/ProjectileMotion.h"

namespace quillfen {

class ArcProjectileMotion : public ProjectileMotion {
public:
    // The next tick aims at the new target; the counters run on (across the
    // elastic kind's bounces too).
    void SetTarget(std::weak_ptr<ILogicTransform> value) { target = std::move(value); }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }

    std::weak_ptr<ILogicTransform> target;
    float speed = 0.0f;
    float arcSpeed = 10.0f;

protected:
    ArcProjectileMotion() = default;

    // True, moving nothing, when `self` is within `arriveDistance` of the aim
    // point over `aimed` on the ground plane; otherwise flies one step of `ms`:
    // refreshes the estimates, moves the view and turns it along a long enough step.
    bool FlyToward(const ILogicTransform& aimed, ILogicTransform& self, float arriveDistance, int ms);
};

}  // namespace quillfen
