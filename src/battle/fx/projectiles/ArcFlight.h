// The homing arc step shared by the range and elastic projectiles: fly one
// step toward a point half a unit above the target, rising at launch and
// sinking at the end, never below the aim height. Single precision throughout.
#pragma once

#include "battle/fx/ILogicTransform.h"

namespace quillfen {

class ProjectileMotion;

class ArcFlight {
public:
    // The aim point over a target's logic position.
    static engine::Vector3 AimPoint(const ILogicTransform& target);
    // The ground-plane distance from the projectile to the aim point.
    static float GroundDistance(engine::Vector3 offset);
    // Steps 5 to 9 of a flight tick: refreshes the estimates in `motion`, moves
    // the view and turns it along a long enough step.
    static void Step(ProjectileMotion& motion, ILogicTransform& self, engine::Vector3 aim, float dh, float speed,
                     float arcSpeed, int ms);
};

}  // namespace quillfen
