// A clock that only moves when advanced: tests and the scripted headless run
// advance it by one frame's length before each frame.
#pragma once

#include "engine/time/Clock.h"

namespace quillfen::engine {

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    // Negative or non-finite lengths are ignored, so the clock never goes back.
    void Advance(double seconds) {
        if (seconds > 0.0 && seconds < 1e12) now_ += seconds;
    }

private:
    double now_ = 0.0;
};

}  // namespace quillfen::engine
