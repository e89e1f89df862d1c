// The homing arc projectile (kind RangePrj) of the ranged basic attacks and
// most projectile skills: it flies toward a point half a unit above its
// target and, within 0.3 units on the ground plane, runs onArrive once and
// finishes. Without a target (or once the target is gone) it finishes
// quietly. The launcher applies the hit in its arrival handler.
#pragma once

#include "battle/fx/projectiles/ArcProjectileMotion.h"

namespace quillfen {

class RangeProjectileMotion : public ArcProjectileMotion {
public:
    static constexpr float kArriveDistance = 0.3f;

    RangeProjectileMotion() = default;
    void Tick(int ms) override;
};

}  // namespace quillfen
