// The straight piercing shot (kind StraightColliderPrj) of LongShoot,
// ShadowBreak and Ultrasonic: it flies `distance` along `direction` at
// `speed`, carrying its collision shape; after every logic step its late tick
// reports each role whose body the shape touches to onCollide (both camps,
// again in every step). When the distance is used up it runs onArrive once,
// lingers `lingerMs` and finishes. Who is hit, and only once, is the launcher's.
#pragma once

#include "battle/fx/projectiles/ProjectileMotion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class StraightColliderProjectileMotion : public ProjectileMotion {
public:
    StraightColliderProjectileMotion() = default;

    void Tick(int ms) override;
    // The sweep of this step over the player roles, then the monster roles.
    void LateTick() override;

    float distance = 0.0f;
    float speed = 0.0f;
    int lingerMs = 0;
    // Used as given; launchers pass the caster's facing.
    engine::Vector3 direction{};
};

}  // namespace quillfen
