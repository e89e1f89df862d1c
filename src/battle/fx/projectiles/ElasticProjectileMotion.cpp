#include "battle/fx/projectiles/ElasticProjectileMotion.h"

#include "battle/fx/projectiles/ArcFlight.h"

namespace quillfen {

void ElasticProjectileMotion::Tick(int ms) {
    elapsedMs += ms;
    const auto aimed = target.lock();
    if (!aimed) {
        onArrive.Invoke();
        return;
    }
    // A ball whose view is gone cannot bounce on; its handler would wait for ever.
    const auto self = logicTransform.lock();
    if (!self) {
        Finish();
        return;
    }
    const engine::Vector3 aim = ArcFlight::AimPoint(*aimed);
    const float dh = ArcFlight::GroundDistance(aim - self->GetPosition());
    if (dh <= kArriveDistance) {
        onArrive.Invoke();
        return;
    }
    ArcFlight::Step(*this, *self, aim, dh, speed, arcSpeed, ms);
}

}  // namespace quillfen
