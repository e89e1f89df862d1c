// The bouncing arc projectile (kind ElasticPrj) of ThunderBall: it flies like
// the range projectile but never ends by itself. Within 0.2 units of its aim
// point, or without a target, it runs onArrive on every tick; the launcher's
// handler either gives it a new target (a bounce) or finishes it.
#pragma once

#include <memory>

#include "battle/fx/projectiles/ProjectileMotion.h"

namespace quillfen {

class ElasticProjectileMotion : public ProjectileMotion {
public:
    static constexpr float kArriveDistance = 0.2f;

    ElasticProjectileMotion() = default;

    // Resets nothing: the counters run on across bounces.
    void SetTarget(std::weak_ptr<ILogicTransform> value) { target = std::move(value); }
    void SetSpeed(float unitsPerSecond) { speed = unitsPerSecond; }
    void Tick(int ms) override;

    std::weak_ptr<ILogicTransform> target;
    float speed = 0.0f;
    float arcSpeed = 10.0f;
};

}  // namespace quillfen
