// Resets the game's frame clock (core/FrameClock) around a test and advances
// it one rendered frame at a time, for tests of regulators, delayed calls and
// anything else that reads scaled frame time. Header-only: include it from
// tests of layers that link the core.
#pragma once

#include "core/FrameClock.h"

namespace quillfen::test {

class ScopedFrameClock {
public:
    ScopedFrameClock() { FrameClock::Reset(); }
    ~ScopedFrameClock() { FrameClock::Reset(); }
    ScopedFrameClock(const ScopedFrameClock&) = delete;
    ScopedFrameClock& operator=(const ScopedFrameClock&) = delete;

    // One rendered frame of `seconds` scaled time.
    void Frame(float seconds) { FrameClock::BeginFrame(seconds); }
};

}  // namespace quillfen::test
