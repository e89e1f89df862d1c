#include "battle/fx/projectiles/ElasticProjectileMotion.h"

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
    if (FlyToward(*aimed, *self, kArriveDistance, ms)) onArrive.Invoke();
}

}  // namespace quillfen
