#include "core/Regulator.h"

#include "core/FrameClock.h"

namespace quillfen {

Regulator::Regulator(float period, bool readyAtOnce) : period_(period), readyAtOnce_(readyAtOnce) {
    Reset();
}

void Regulator::Reset() {
    nextTime_ = readyAtOnce_ ? FrameClock::Time() : FrameClock::Time() + period_;
}

bool Regulator::IsReady() {
    const float now = FrameClock::Time();
    if (now == lastTestTime_) return lastResult_;
    lastTestTime_ = now;
    // The next time moves on from itself, not from now: after a long pause the
    // missed periods are made up one per frame.
    lastResult_ = now > nextTime_;
    if (lastResult_) nextTime_ += period_;
    return lastResult_;
}

}  // namespace quillfen
