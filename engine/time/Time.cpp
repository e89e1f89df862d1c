/*
 * Keeps one process-wide record of frame time, which the static getters read and BeginFrame
 * advances. BeginFrame limits the raw frame length, scales it, and adds both results to their
 * running sums. The lengths and clocks are stored, not measured on request, so they hold still
 * until the next BeginFrame or Reset.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// The local static is built on first use, so a call during another file's static initialisation
// still finds the defaults.
TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::ScaledTime() {
    return State().scaledTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
std::uint64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("time", "time scale must be 0 or more, refused: " + std::to_string(scale));
        return;
    }
    // The current frame's stored deltaTime stays as it is; the new scale first counts in the next
    // BeginFrame.
    State().timeScale = scale;
}

FrameContext Time::Context() {
    const TimeState& s = State();
    return {s.deltaTime, s.unscaledDeltaTime, s.realtime, s.frameCount};
}

void Time::Reset() {
    State() = TimeState{};
}

void Time::BeginFrame(double frameSeconds, double realNow) {
    TimeState& s = State();
    // NaN would pass through clamp and spoil the sums for good, so any non-finite length becomes 0
    // first. With the default maximum, a 0.5 s frame at scale 1.5 gives 1/3 unscaled and 0.5
    // scaled.
    const double unscaled =
        std::clamp(std::isfinite(frameSeconds) ? frameSeconds : 0.0, 0.0, static_cast<double>(s.maximumDeltaTime));
    s.unscaledDeltaTime = static_cast<float>(unscaled);
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    // The sums add what the frames report, so components that add up
    // DeltaTime themselves agree with the clocks.
    s.unscaledTime += static_cast<double>(s.unscaledDeltaTime);
    s.scaledTime += static_cast<double>(s.deltaTime);
    s.realtime = realNow;
    ++s.frameCount;
}

}  // namespace quillfen::engine
