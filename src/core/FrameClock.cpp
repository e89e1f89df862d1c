#include "core/FrameClock.h"

#include "engine/core/FrameTasks.h"

namespace quillfen {

namespace {
// Summed in double so that hours of play do not eat the frame steps.
double timeSinceStart = 0.0;
float deltaTime = 0.0f;
}  // namespace

int FrameClock::AttachToFrameLoop() {
    return engine::FrameTasks::Add(engine::FramePhase::Input,
                                   [](const engine::FrameContext& frame) { BeginFrame(frame.deltaTime); });
}

void FrameClock::BeginFrame(float scaledDeltaSeconds) {
    deltaTime = scaledDeltaSeconds;
    timeSinceStart += static_cast<double>(scaledDeltaSeconds);
}

float FrameClock::Time() {
    return static_cast<float>(timeSinceStart);
}

float FrameClock::DeltaTime() {
    return deltaTime;
}

void FrameClock::Reset() {
    timeSinceStart = 0.0;
    deltaTime = 0.0f;
}

}  // namespace quillfen
