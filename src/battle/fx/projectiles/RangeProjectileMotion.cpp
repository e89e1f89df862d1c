#include "battle/fx/projectiles/RangeProjectileMotion.h"

#include "battle/fx/projectiles/ArcFlight.h"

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
    const engine::Vector3 aim = ArcFlight::AimPoint(*aimed);
    const float dh = ArcFlight::GroundDistance(aim - self->GetPosition());
    if (dh <= kArriveDistance) {
        onArrive.Invoke();
        Finish();
        return;
    }
    ArcFlight::Step(*this, *self, aim, dh, speed, arcSpeed, ms);
}

}  // namespace quillfen
