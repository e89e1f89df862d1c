// The source of frame time. The engine reads a clock once per frame; the real
// clock follows the monotonic system clock, tests and scripted headless runs
// use a ManualClock that moves only when told to.
#pragma once

namespace quillfen::engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary start; never goes backwards.
    virtual double Now() const = 0;
};

}  // namespace quillfen::engine
