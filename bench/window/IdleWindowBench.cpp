// The game's window at rest on the shop screen: the shipped shop screen's template on a
// canvas over the whole 1920 x 1080 window, with the shipped tables, sprites and fonts,
// nothing touched, on the real clock, for a few seconds of wall time. Reported: the
// process's CPU time over the wall time ("cores": 1 is a whole core), the frames a
// second, how many frames were drawn and skipped as unchanged, and the items the screen
// draws ("ui_items").
//  - IdleWindow/GameWindow: the window as the game opens it (the frame rate held to the
//    display's, 60 a second when it does not say; a frame equal to the one shown is
//    not drawn again). The goal is at most a quarter of a core.
//  - IdleWindow/Unlimited: the peer in the same run, neither held nor skipping: every
//    frame drawn as fast as the loop goes (the window before both changes).
// "ratio_to_unlimited" on the first is its cores over the peer's, measured in the same run.
// Needs a display: run it under `xvfb-run -a build/release/bench_window`; without one each
// benchmark reports that it was skipped.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "assets/AssetBundleManager.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "ui/shop/ShopPrefabTypes.h"

namespace {

using namespace quillfen;
using WallClock = std::chrono::steady_clock;

constexpr double kRestSeconds = 3.0;

std::string BundleFolder() {
    if (const char* binary = std::getenv("QUILLFEN_BINARY_DIR")) return std::string(binary) + "/AssetBundles";
    return std::string(QUILLFEN_BENCH_BINARY_DIR) + "/AssetBundles";
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Measured {
    double cores = 0.0;
    double framesPerSecond = 0.0;
    long drawn = 0;
    long skipped = 0;
    std::size_t items = 0;  // what the shop screen draws (its draw list)
    std::string renderer;
};

// The shop screen in a window with the given frame options, at rest for kRestSeconds.
bool RestOnShopScreen(bool gameWindow, Measured& out, std::string& error) {
    engine::SdlBackendOptions options;
    options.fitToDesktop = false;
    options.openAudio = false;
    options.bundleRoot = BundleFolder();
    options.skipUnchangedFrames = gameWindow;
    options.limitFrameRate = gameWindow;
    options.vsync = gameWindow;
    std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::Create(options, &error);
    if (!window) return false;
    engine::SdlBackend& backend = *window;
    engine::EngineOptions engineOptions;
    engineOptions.backend = std::move(window);
    engineOptions.settingsPath = std::filesystem::temp_directory_path() / "quillfen-bench-idle-settings.json";
    {
        engine::Engine engine(std::move(engineOptions));
        engine::TweenManager::Install();
        engine::BundleFonts::Register(options.bundleRoot,
                                      std::filesystem::temp_directory_path() / "quillfen-bench-idle-fonts");
        engine::Node* host = engine.Scenes().PersistentScene().CreateRoot("GameBase");
        AssetBundleManager::Instance().Reset(options.bundleRoot + "/");
        AssetBundleManager::Instance().Init(*host);
        ShopPrefabTypes::Register();
        engine.Scenes().Register("Shop", 0, [](engine::Scene& scene) {
            engine::Node* canvas = scene.CreateRoot("Canvas");
            canvas->AddComponent<engine::Canvas>();
            if (engine::Node::Ptr shop = AssetBundleManager::InstantiateAsset("Prefab/UI/HomeShopUI")) {
                canvas->AddChild(std::move(shop));
            }
        });
        engine.Scenes().LoadScene("Shop");
        // Settle: the first frames load the atlases and the texts.
        for (int i = 0; i < 30; ++i) engine.RunFrame();
        out.items = engine::DrawList::Collect().size();
        const long drawnBefore = backend.FramesDrawn();
        const long skippedBefore = backend.FramesSkipped();
        long frames = 0;
        const double cpu0 = ProcessCpuSeconds();
        const WallClock::time_point wall0 = WallClock::now();
        double wall = 0.0;
        while (wall < kRestSeconds) {
            engine.RunFrame();
            ++frames;
            wall = std::chrono::duration<double>(WallClock::now() - wall0).count();
        }
        const double cpu = ProcessCpuSeconds() - cpu0;
        out.cores = cpu / wall;
        out.framesPerSecond = static_cast<double>(frames) / wall;
        out.drawn = backend.FramesDrawn() - drawnBefore;
        out.skipped = backend.FramesSkipped() - skippedBefore;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(backend.Renderer(), &info);
        out.renderer = info.name ? info.name : "";
        engine::TweenManager::Shared().KillAll();
        engine::TweenManager::Uninstall();
    }
    engine::FontRegistry::Clear();
    return true;
}

bool TablesLoaded(benchmark::State& state) {
    static bool tried = false;
    static std::string failure;
    if (!tried) {
        tried = true;
        std::string message;
        if (!GameLaunch::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) failure = message;
    }
    if (failure.empty()) return true;
    state.SkipWithError(("the shipped tables did not load: " + failure).c_str());
    return false;
}

Measured& Unlimited() {
    static Measured measured;
    return measured;
}

void Report(benchmark::State& state, const Measured& m) {
    state.counters["cores"] = m.cores;
    state.counters["frames_per_s"] = m.framesPerSecond;
    state.counters["frames_drawn"] = static_cast<double>(m.drawn);
    state.counters["frames_skipped"] = static_cast<double>(m.skipped);
    state.counters["ui_items"] = static_cast<double>(m.items);
    state.SetLabel(m.renderer);
}

void BM_IdleUnlimited(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    if (!TablesLoaded(state)) return;
    std::string error;
    for (auto _ : state) {
        if (!RestOnShopScreen(false, Unlimited(), error)) {
            state.SkipWithError(("skipped, no display: " + error).c_str());
            break;
        }
    }
    Report(state, Unlimited());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_IdleUnlimited)->Name("IdleWindow/Unlimited")->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleGameWindow(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    if (!TablesLoaded(state)) return;
    std::string error;
    Measured measured;
    for (auto _ : state) {
        if (!RestOnShopScreen(true, measured, error)) {
            state.SkipWithError(("skipped, no display: " + error).c_str());
            break;
        }
    }
    Report(state, measured);
    if (Unlimited().cores > 0.0) state.counters["ratio_to_unlimited"] = measured.cores / Unlimited().cores;
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_IdleGameWindow)->Name("IdleWindow/GameWindow")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
