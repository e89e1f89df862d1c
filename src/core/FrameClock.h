// The game's frame clock as the core timers see it: scaled seconds since
// start (the same value for every call within one rendered frame) and the
// scaled duration of the current frame. The frame loop calls BeginFrame once
// per rendered frame before any game logic runs; the Regulator and the
// DelayedCallScheduler read it.
#pragma once

namespace quillfen {

class FrameClock {
public:
    // Starts a new rendered frame that lasted `scaledDeltaSeconds` of game time.
    static void BeginFrame(float scaledDeltaSeconds);
    // Scaled game time since start, in seconds.
    static float Time();
    // Scaled duration of the current frame, in seconds.
    static float DeltaTime();
    // Back to time 0 with no frame time (tests, and a fresh start).
    static void Reset();
};

}  // namespace quillfen
