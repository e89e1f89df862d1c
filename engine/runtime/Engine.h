// The engine instance and its frame loop. One Engine exists at a time (the
// game's main, or a test's HeadlessEngine); services reach it through
// Engine::Current(). It owns the clock, the backend, the scenes, the routine
// runner and the settings store.
//
// RunFrame reads the clock, updates Time and runs the phases of FramePhase in
// order. In each phase the engine's own work runs first, then the frame tasks
// registered for it (FrameTasks):
//   Input       backend input
//   Async       asynchronous scene loads
//   Update      Start/Update of the loaded scenes (persistent scene first)
//   Routines    routines waiting for the next frame, for time or a condition
//   Animation, Tweens    frame tasks only
//   LateUpdate  LateUpdate of the loaded scenes
//   EndOfFrame  routines waiting for the end of the frame
//   Destroy     frame tasks, then deferred destruction, then a settings save when changed
//   Render      backend drawing
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/FrameTasks.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Backend.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/time/Clock.h"

namespace quillfen::engine {

struct EngineOptions {
    std::unique_ptr<Clock> clock;        // null: the real clock
    std::unique_ptr<Backend> backend;    // null: the headless backend
    std::filesystem::path settingsPath;  // empty: SettingsStore::DefaultPath()
};

class Engine {
public:
    // A second engine while one exists is a programming error (std::logic_error).
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; std::logic_error when there is none.
    static Engine& Current();
    // The running engine, or null.
    static Engine* TryCurrent();

    // One frame. Calling it from inside a frame is a programming error.
    void RunFrame();

    SceneManager& Scenes() { return scenes_; }
    RoutineRunner& Routines() { return routines_; }
    SettingsStore& Settings() { return *settings_; }
    PixelExtent Screen() const { return backend_->GetScreenSize(); }

private:
    void RunPhase(FramePhase phase);
    void RunLoadedScenes(void (Scene::*run)(float), float deltaSeconds);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<SettingsStore> settings_;
    SceneManager scenes_;
    RoutineRunner routines_;
    double lastClock_ = 0.0;
    bool inFrame_ = false;
};

}  // namespace quillfen::engine
