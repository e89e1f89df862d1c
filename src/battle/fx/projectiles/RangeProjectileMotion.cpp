#include "battle/fx/projectiles/RangeProjectileMotion.h"

namespace quillfen {

void RangeProjectileMotion::Tick(int ms) {
    elapsedMs += ms;
    const auto aimed = target.lock();
    // A projectile whose view is gone has nothing left to fly.
    const auto self = logicTransform.lock();
    if (!aimed || !self) {
        Finish();
        return;
    }
    if (FlyToward(*aimed, *self, kArriveDistance, ms)) {
        onArrive.Invoke();
        Finish();
    }
}

}  // namespace quillfen
