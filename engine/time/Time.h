// Frame time as the game reads it: the scaled and unscaled length of the
// current frame, the time scale, the frame counter and the clocks since start.
// The engine updates it once at the start of every frame (Engine::RunFrame);
// everything else only reads it, except the time scale, which game code sets
// (the battle's speed toggle uses 1.5).
//
// Three clocks: scaled time (sum of scaled frame lengths), unscaled time (sum
// of frame lengths, ignoring the scale) and real time (the clock itself). A
// frame longer than MaximumDeltaTime counts as MaximumDeltaTime in the first
// two, so one long stall does not throw the game forward; real time does not.
#pragma once

#include <cstdint>

#include "engine/core/FrameTasks.h"

namespace quillfen::engine {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Sum of the scaled frame lengths since the engine started.
    static double ScaledTime();
    // Sum of the unscaled frame lengths since the engine started.
    static double UnscaledTime();
    // Seconds on the engine's clock since it started, ignoring the time scale.
    static double RealtimeSinceStartup();
    // Frames begun since the engine started: 0 before the first, 1 during it.
    static std::uint64_t FrameCount();

    // Test seam: the time tests read the scale back.
    static float TimeScale();

    // 0 pauses scaled time; negative or non-finite values are refused with a warning.
    static void SetTimeScale(float scale);

    // The fixed step of the physics clock that some smoothing code multiplies by.
    static float FixedDeltaTime();
    static float MaximumDeltaTime();

    // The current frame's values as handed to frame tasks.
    static FrameContext Context();

private:
    friend class Engine;
    // Back to the state before any frame: time scale 1, counters 0.
    static void Reset();
    static void BeginFrame(double frameSeconds, double realNow);
};

}  // namespace quillfen::engine
