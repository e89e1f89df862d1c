#include "engine/runtime/Engine.h"

#include <stdexcept>

#include "engine/core/FrameTasks.h"
#include "engine/runtime/HeadlessBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/RealClock.h"
#include "engine/time/Time.h"

namespace quillfen::engine {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<RealClock>()),
      backend_(options.backend ? std::move(options.backend) : std::make_unique<HeadlessBackend>()) {
    if (g_current) throw std::logic_error("Engine: an engine is running already");
    settings_ = std::make_unique<SettingsStore>(options.settingsPath.empty() ? SettingsStore::DefaultPath()
                                                                             : options.settingsPath);
    Time::Reset();
    lastClock_ = clock_->Now();
    g_current = this;
}

Engine::~Engine() {
    // Routines first: their frames may point at nodes. Then the scenes, whose
    // OnDestroy handlers may queue more destruction or start routines.
    routines_.Shutdown();
    scenes_.Shutdown();
    DestroyQueue::Flush();
    routines_.Shutdown();
    settings_->Save();
    // The frame clock belongs to this engine: nothing after it reads its last frame.
    Time::Reset();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("Engine::Current: no engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

void Engine::RunFrame() {
    if (inFrame_) throw std::logic_error("Engine::RunFrame: called from inside a frame");
    inFrame_ = true;
    const double now = clock_->Now();
    Time::BeginFrame(now - lastClock_, now);
    lastClock_ = now;
    try {
        for (int p = 0; p <= static_cast<int>(FramePhase::Render); ++p) RunPhase(static_cast<FramePhase>(p));
    } catch (...) {
        inFrame_ = false;
        throw;
    }
    inFrame_ = false;
}

void Engine::RunLoadedScenes(void (Scene::*run)(float), float deltaSeconds) {
    // The scenes loaded when the phase begins, in LoadedScenes' order, taken without the copy of
    // that list (twice a frame): a scene replaced during the phase lives on until the Destroy
    // phase, and one loaded during it waits for the next frame, as with the copy.
    Scene* const persistent = &scenes_.PersistentScene();
    Scene* const active = scenes_.ActiveScene();
    (persistent->*run)(deltaSeconds);
    if (active) (active->*run)(deltaSeconds);
}

void Engine::RunPhase(FramePhase phase) {
    const FrameContext context = Time::Context();
    switch (phase) {
        case FramePhase::Input:
            backend_->PollInput();
            break;
        case FramePhase::Async:
            scenes_.Tick();
            break;
        case FramePhase::Update:
            RunLoadedScenes(&Scene::RunUpdate, context.deltaTime);
            break;
        case FramePhase::Routines:
            routines_.RunRoutinesPhase();
            break;
        case FramePhase::LateUpdate:
            RunLoadedScenes(&Scene::RunLateUpdate, context.deltaTime);
            break;
        case FramePhase::EndOfFrame:
            routines_.RunEndOfFramePhase();
            break;
        case FramePhase::Render:
            backend_->Render();
            break;
        case FramePhase::Animation:
        case FramePhase::Tweens:
        case FramePhase::Destroy:
            break;
    }
    FrameTasks::Run(phase, context);
    if (phase == FramePhase::Destroy) {
        DestroyQueue::Flush();
        scenes_.ReleaseUnloaded();
        settings_->SaveIfChanged();
    }
}

}  // namespace quillfen::engine
