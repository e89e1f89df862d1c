// The timed pulse (kind DelayPrj) of ThunderStrike: no flight and no view. It
// runs onArrive after `firstDelayMs`, then after every `intervalMs`, at most
// once per step, `pulseCount` times in all (at least once), and finishes in
// the step after the last pulse.
#pragma once

#include "battle/fx/projectiles/ProjectileMotion.h"

namespace quillfen {

class DelayProjectileMotion : public ProjectileMotion {
public:
    DelayProjectileMotion() = default;

    void Tick(int ms) override;

    int firstDelayMs = 0;
    int pulseCount = 1;
    int intervalMs = 0;
    int pulsesFired = 0;
    // Time gathered since the start or the last pulse; what a pulse leaves over stays.
    int waitedMs = 0;
};

}  // namespace quillfen
