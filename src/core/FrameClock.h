// The game's frame clock as the core timers see it: scaled seconds since
// start (the same value for every call within one rendered frame) and the
// scaled duration of the current frame. BeginFrame runs once per rendered
// frame before any game logic: AttachToFrameLoop makes the engine's input
// phase do it. The Regulator and the DelayedCallScheduler read it.
#pragma once

namespace quillfen {

class FrameClock {
public:
    // Registers a task of the engine's first frame phase that starts each frame
    // with its scaled frame time; returns the task id (for engine::FrameTasks::Remove).
    static int AttachToFrameLoop();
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
