// A running engine for tests: headless backend, a manual clock that moves
// only when the test advances frames, settings and the device's data folder
// in a fresh temporary folder (removed afterwards), frame tasks cleared before
// and after. One at a time, like the engine itself.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessBackend.h"
#include "engine/time/ManualClock.h"

namespace quillfen::test {

class HeadlessEngine {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 64.0;  // exact in binary

    explicit HeadlessEngine(double frameSeconds = kDefaultFrameSeconds);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Engine& Get() { return *engine_; }
    engine::SceneManager& Scenes() { return engine_->Scenes(); }
    engine::RoutineRunner& Routines() { return engine_->Routines(); }
    engine::ManualClock& Clock() { return *clock_; }
    void SetScreenSize(int width, int height) { backend_->SetScreenSize({width, height}); }

    // n frames of dt seconds each (the default frame length when dt <= 0).
    void AdvanceFrames(int n, double dt = 0.0);
    // Frames of the default length until exactly `seconds` have passed; the
    // last frame is shorter when needed.
    void AdvanceSeconds(double seconds);

    // A temporary folder private to this engine.
    const std::filesystem::path& TempDir() const { return tempDir_; }

private:
    double frameSeconds_;
    std::filesystem::path tempDir_;
    engine::ManualClock* clock_ = nullptr;
    engine::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace quillfen::test
