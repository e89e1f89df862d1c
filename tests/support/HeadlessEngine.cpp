/*
 * Runs a real engine inside a test without a window, on a clock that moves only when told. The
 * constructor points the device data and settings into a fresh temporary folder, and each advance
 * moves the clock and then runs one frame. Frame tasks and device overrides are shared by the
 * whole process, so only one of these should live at a time.
 */
#include "support/HeadlessEngine.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/FrameTasks.h"
#include "engine/device/Device.h"

namespace quillfen::test {
namespace {

std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        auto dir = base / ("quillfen-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // An existing folder gives false, so a leftover from an earlier process with the same id
        // just moves the counter on.
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("HeadlessEngine: cannot create a temporary folder");
}

}  // namespace

HeadlessEngine::HeadlessEngine(double frameSeconds)
    : frameSeconds_(frameSeconds > 0.0 ? frameSeconds : kDefaultFrameSeconds), tempDir_(MakeTempDir()) {
    engine::FrameTasks::Clear();
    engine::DeviceOverrides overrides;
    overrides.dataDirectory = tempDir_ / "data";
    engine::Device::SetOverrides(overrides);

    auto clock = std::make_unique<engine::ManualClock>();
    auto backend = std::make_unique<engine::HeadlessBackend>();
    // Plain pointers are taken before ownership moves into the engine; they are valid only while
    // engine_ lives.
    clock_ = clock.get();
    backend_ = backend.get();
    engine::EngineOptions options;
    options.clock = std::move(clock);
    options.backend = std::move(backend);
    options.settingsPath = tempDir_ / "config" / "settings.json";
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

HeadlessEngine::~HeadlessEngine() {
    // The engine goes first, while its overrides and folder still exist.
    engine_.reset();
    engine::FrameTasks::Clear();
    engine::Device::ClearOverrides();
    std::error_code ec;
    // The error_code form keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(tempDir_, ec);
}

void HeadlessEngine::AdvanceFrames(int n, double dt) {
    const double length = dt > 0.0 ? dt : frameSeconds_;
    for (int i = 0; i < n; ++i) {
        clock_->Advance(length);
        engine_->RunFrame();
    }
}

void HeadlessEngine::AdvanceSeconds(double seconds) {
    double left = seconds;
    // With 0.02 s frames, 0.05 s runs as 0.02, 0.02 and 0.01. The small threshold keeps a rounding
    // remainder from adding a frame.
    while (left > 1e-12) {
        const double length = left < frameSeconds_ ? left : frameSeconds_;
        clock_->Advance(length);
        engine_->RunFrame();
        left -= length;
    }
}

}  // namespace quillfen::test
