#include "battle/fx/projectiles/DelayProjectileMotion.h"

namespace quillfen {

void DelayProjectileMotion::Tick(int ms) {
    waitedMs += ms;
    // The first pulse always comes, even for a count of 0.
    if (pulsesFired >= 1 && pulsesFired >= pulseCount) {
        Finish();
        return;
    }
    const int wait = pulsesFired < 1 ? firstDelayMs : intervalMs;
    if (waitedMs >= wait) {
        ++pulsesFired;
        waitedMs -= wait;
        onArrive.Invoke();
    }
}

}  // namespace quillfen
