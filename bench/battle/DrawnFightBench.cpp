// The frame time of the fight as the game shows it (the fight stage: 6
// against 6 shipped roles, the battle view and the HUD), at 60 frames a
// second of game time:
//  - DrawnFight/Headless: one engine frame without a window, which is the
//    whole of the game's logic for a frame (the fight's step and animation,
//    the views, the HUD's texts, the UI's draw list is not collected);
//  - DrawnFight/WindowFrame: one engine frame in the window, the same logic
//    plus the drawing and the present;
//  - DrawnFight/Draw: the drawing alone (the world passes projected and the
//    UI drawn, flushed, not presented) of the frame as it stands.
// The window logic is the headless logic: both run FightStage::Update on the
// same engine frame; the window adds only the Render phase. A round that ends
// starts the next fight outside the timed part. Needs a display for the window
// benchmarks: run `xvfb-run -a build/release/bench_battle --benchmark_filter=DrawnFight`;
// without one they report that they were skipped.
#if __has_include("support/HeadlessEngine.h")
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "fightstage/FightStage.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace quillfen;

constexpr double kFrameSeconds = 1.0 / 60.0;

std::string BundleFolder() {
    if (const char* binary = std::getenv("QUILLFEN_BINARY_DIR")) return std::string(binary) + "/AssetBundles";
    return std::string(QUILLFEN_BENCH_BINARY_DIR) + "/AssetBundles";
}

bool LoadTables(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string message;
    if (GameLaunch::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) return true;
    engine::Log::SetStderrEnabled(true);
    state.SkipWithError(("the shipped tables did not load: " + message).c_str());
    return false;
}

FightStage* AddStage(engine::Scene& scene) {
    return scene.CreateRoot("FightStage")->AddComponent<FightStage>(FightStage::Options{});
}

// A decided round is followed by the next fight, untimed.
void NextWhenOver(benchmark::State& state, FightStage& stage) {
    if (!stage.Fight().IsRoundOver()) return;
    state.PauseTiming();
    stage.NextFight();
    state.ResumeTiming();
}

void BM_DrawnFightHeadless(benchmark::State& state) {
    if (!LoadTables(state)) return;
    {
        test::HeadlessEngine engine(kFrameSeconds);
        engine::AnimationSystem::Install();
        engine.SetScreenSize(1920, 1080);
        engine.Scenes().Register("Fight", 0, [](engine::Scene& scene) { AddStage(scene); });
        engine.Scenes().LoadScene("Fight");
        FightStage* stage = engine.Scenes().ActiveScene()->Find("FightStage")->GetComponent<FightStage>();
        for (auto _ : state) {
            engine.AdvanceFrames(1, kFrameSeconds);
            NextWhenOver(state, *stage);
        }
        state.counters["fights"] = stage->FightsStarted();
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_DrawnFightHeadless)->Name("DrawnFight/Headless")->Unit(benchmark::kMicrosecond);

// The game's window at 1920 x 1080 with a manual clock.
struct Window {
    engine::SdlBackend* backend = nullptr;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    FightStage* stage = nullptr;
    std::string error;

    Window() {
        engine::SdlBackendOptions options;
        options.width = 1920;
        options.height = 1080;
        options.fitToDesktop = false;
        options.vsync = false;
        options.openAudio = false;
        options.bundleRoot = BundleFolder();
        std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::Create(options, &error);
        if (!window) return;
        backend = window.get();
        auto manual = std::make_unique<engine::ManualClock>();
        clock = manual.get();
        engine::EngineOptions engineOptions;
        engineOptions.backend = std::move(window);
        engineOptions.clock = std::move(manual);
        engineOptions.settingsPath = std::filesystem::temp_directory_path() / "quillfen-bench-settings.json";
        engine = std::make_unique<engine::Engine>(std::move(engineOptions));
        engine::AnimationSystem::Install();
        engine::BundleFonts::Register(options.bundleRoot);
        engine->Scenes().Register("Fight", 0, [this](engine::Scene& scene) { stage = AddStage(scene); });
        engine->Scenes().LoadScene("Fight");
    }
    ~Window() {
        engine.reset();
        engine::FontRegistry::Clear();
    }
    void Frame() {
        clock->Advance(kFrameSeconds);
        engine->RunFrame();
    }
};

// Runs `body` on the game's window, or reports the benchmark skipped when no window opens.
template <class Body>
void WithWindow(benchmark::State& state, Body body) {
    if (!LoadTables(state)) return;
    {
        Window window;
        if (window.stage) {
            body(window);
        } else {
            state.SkipWithError(("skipped, no display: " + window.error).c_str());
        }
    }
    engine::Log::SetStderrEnabled(true);
}

void BM_DrawnFightWindowFrame(benchmark::State& state) {
    WithWindow(state, [&state](Window& window) {
        for (auto _ : state) {
            window.Frame();
            NextWhenOver(state, *window.stage);
        }
        state.counters["batches"] = window.backend->LastFrameStats().batches;
    });
}
BENCHMARK(BM_DrawnFightWindowFrame)->Name("DrawnFight/WindowFrame")->Unit(benchmark::kMicrosecond);

void BM_DrawnFightDraw(benchmark::State& state) {
    WithWindow(state, [&state](Window& window) {
        // Into the fight, where the most is on the board.
        for (int i = 0; i < 150; ++i) window.Frame();
        const auto items = engine::DrawList::Collect();
        for (auto _ : state) {
            window.backend->BeginFrame();
            window.backend->DrawWorld();
            window.backend->DrawUi(items);
            SDL_RenderFlush(window.backend->Renderer());
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window.backend->Renderer(), &info);
        state.SetLabel(info.name ? info.name : "");
    });
}
BENCHMARK(BM_DrawnFightDraw)->Name("DrawnFight/Draw")->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
