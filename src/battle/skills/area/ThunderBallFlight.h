// ThunderBallFlight: the state of one ball of the ThunderBall: the role it
// flies to (after an arrival, the role just reached), the damage of every
// hit, the bounces allowed after the first hit, the bounce radius, the
// arrivals so far minus one, and the ball. Owned by the ball's arrival
// handler only; it keeps the skill, the roles and the ball weakly, and owns
// the link through which the ball follows its current target.
#pragma once

#include <memory>

namespace quillfen {

class ElasticProjectileMotion;
class RoleEntity;
class RoleTransformLink;
class ThunderBall;

struct ThunderBallFlight {
    std::weak_ptr<RoleEntity> target;
    std::weak_ptr<ThunderBall> skill;
    float damage = 0.0f;
    int maxBounces = 0;
    float bounceRadius = 0.0f;
    int bounceCount = -1;
    std::weak_ptr<ElasticProjectileMotion> ball;
    // The ball holds its target weakly; this keeps the current one alive.
    std::shared_ptr<RoleTransformLink> targetLink;
};

}  // namespace quillfen
