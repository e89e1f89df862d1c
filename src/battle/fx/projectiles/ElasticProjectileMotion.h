// The bouncing arc projectile (kind ElasticPrj) of ThunderBall: it flies like
// the range projectile but never ends by itself. Within 0.2 units of its aim
// point, or without a target, it runs onArrive on every tick; the launcher's
// handler either gives it a new target (a bounce) or finishes it.
#pragma once

#include "battle/fx/projectiles/ArcProjectileMotion.h"

namespace quillfen {

class ElasticProjectileMotion : public ArcProjectileMotion {
public:
    static constexpr float kArriveDistance = 0.2f;

    ElasticProjectileMotion() = default;
    void Tick(int ms) override;
};

}  // namespace quillfen
