// The game's window on the battle shop screen and in a fight, as the player has them: the game's own start
// (GameLaunch with the shipped tables, sprites and fonts, the logo, the start scene into the lobby), an
// endless run through the game mode flow into the battle scene, its first round's wait with the shop open
// (the newcomer's help tapped away as a player does). Frames on the real clock. Reported: the process's
// CPU time over the wall time ("cores": 1 is a whole core), the frames a second, the frames drawn and
// skipped as unchanged, the items the screen draws ("ui_items"), and the renderer as the label.
//  - IdleWindow/GameWindow: the battle shop at rest, nothing touched, for a few seconds, in the window as
//    the program opens it (the frame rate held to the display's, 60 a second when it does not say; a frame
//    equal to the one shown is not drawn again). The goal is at most a quarter of a core.
//  - IdleWindow/Unlimited: its peer in the same run, neither held nor skipping: every frame drawn as fast as
//    the loop goes. "ratio_to_unlimited" on the first is its cores over the peer's.
//  - WindowFight/10/10: in the game's window, from the same shop, a 10 v 10 fight at real time (the rosters
//    of bench_battle's BM_GameFight on the board, the round started as the HUD's button starts it), cores
//    over the fight phase's frames; "shop_cores" the same window at rest on the shop just before, in the
//    same process, and "ratio_to_shop" the fight's cores over it. The goal is at most a quarter of a core.
//  - WindowFight/EveryPieceDrawn/10/10: its peer, the same fight in a window that draws every piece blended
//    after a clear (SdlBackendOptions::drawOnlyWhatShows off, the drawing before it left out what cannot
//    show). Run both with --benchmark_enable_random_interleaving=true and repetitions to alternate them.
//  - WindowFight/WholeFrames/10/10: the peer of drawing only what changed, the same fight in a window that
//    draws every frame whole (SdlBackendOptions::drawOnlyWhatChanged off, what shows only as in the first).
//  - WindowFight/NoBackdrop/10/10: the peer of the backdrop, the same fight drawn only where it changed but
//    with every rectangle drawn from its clear and all its pieces (SdlBackendOptions::keepBackdrop off).
//  - WindowFight/SameAsWholeFrames/10/10: not a speed: the same fight drawn only where it changed, every
//    drawn frame read back and set beside the same frame drawn again whole; "differing_pixels" must be 0.
// Per drawn frame, on average: "cpu_ms_a_drawn_frame" (the process's CPU time over the frames drawn, the
// figure to compare: a cheaper frame first raises the frame rate), "pieces" laid out, "left_out",
// "unblended" and "batches"; "whole_frames" (the share of drawn frames drawn whole), "rects" (rectangles
// drawn again in a frame drawn only where it changed), "drawn_fraction" (the share of the window's pixels
// drawn again, 1 for a whole frame), "changed_fraction" (the share whose pieces changed since the frame before,
// on the damage tiles, measured in both) and "buffer_age_known" (1 when the window can tell what its buffer
// holds; the label names how); "backdrop_rects" (rectangles a frame started from the kept backdrop) and
// "backdrop_pieces" (the leading pieces it held, on average over the frames drawn only where they changed);
// "backdrops_made" (the frames drawn whole to keep one).
// The sound is not opened (openAudio off: the machines these run on have no sound device). Needs a display:
// run it under `xvfb-run -a build/release/bench_window`, or with SDL_VIDEODRIVER=offscreen; without one each
// benchmark reports that it was skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppScenes.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "app/GameModeFlow.h"
#include "bench/battle/FightBenchShared.h"
#include "bench/support/GameRun.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "ui/framework/UIManager.h"


namespace {

using namespace quillfen;
using WallClock = std::chrono::steady_clock;

constexpr double kRestSeconds = 3.0;
// The longest a fight at real time may take before the bench gives up on it.
constexpr double kFightSecondsLimit = 120.0;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Measured {
    double cores = 0.0;
    double framesPerSecond = 0.0;
    double seconds = 0.0;
    long drawn = 0;
    long skipped = 0;
    std::size_t items = 0;  // what the screen draws (its draw list)
    std::string renderer;
    double cpuMsPerDrawn = 0.0;  // the process's CPU time over the frames drawn
    // Per frame drawn, on average: pieces laid out, left out, drawn unblended; batches sent.
    double pieces = 0.0, leftOut = 0.0, unblended = 0.0, batches = 0.0;
    double wholeFrames = 0.0, rects = 0.0, drawnFraction = 0.0, changedFraction = 0.0;
    double backdropRects = 0.0, backdropPieces = 0.0;
    long backdropsMade = 0;  // frames drawn whole to keep a backdrop
    long changedFrames = 0;  // frames whose change could be measured
    std::string ageSource;
};

// The game in its window, from its start to the battle shop; what the start leaves process-wide goes after
// the engine, as in the program.
class GameWindow {
public:
    ~GameWindow() {
        run_.reset();
        engine_.reset();
        launch_.reset();
        GameModeFlow::Instance().Reset();
        ConfigTables::Clear();
        engine::FontRegistry::Clear();
    }

    // `asTheGameOpensIt`: the program's window options; otherwise every frame drawn, as fast as it goes.
    // `drawOnlyWhatShows` off: every piece drawn, blended, after a clear (the drawing before it left out
    // what cannot show).
    bool Open(bool asTheGameOpensIt, std::string& error, bool drawOnlyWhatShows = true,
              bool drawOnlyWhatChanged = true, bool keepBackdrop = true) {
        engine::SdlBackendOptions options;
        options.fitToDesktop = false;
        options.openAudio = false;
        options.bundleRoot = bench::BundleFolder();
        options.limitFrameRate = asTheGameOpensIt;
        options.drawOnlyWhatShows = drawOnlyWhatShows;
        options.drawOnlyWhatChanged = drawOnlyWhatChanged;
        options.keepBackdrop = keepBackdrop;
        if (!asTheGameOpensIt) {
            options.skipUnchangedFrames = false;
            options.vsync = false;
        }
        std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::Create(options, &error);
        if (!window) {
            error = "skipped, no display: " + error;
            return false;
        }
        backend_ = window.get();
        launch_ = std::make_unique<GameLaunch>();
        engine::EngineOptions engineOptions;
        engineOptions.backend = std::move(window);
        engineOptions.settingsPath = std::filesystem::temp_directory_path() / "quillfen-bench-window-settings.json";
        engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
        // The program's frame tasks and fonts (main.cpp's RunWindow).
        engine::Input::InstallFrameTask();
        engine::AudioSystem::Install();
        engine::BundleFonts::Register(options.bundleRoot);
        run_ = std::make_unique<bench::GameRun>(engine_->Scenes(), [this] { engine_->RunFrame(); });
        std::string message;
        if (!launch_->Begin(engine_->Scenes(), options.bundleRoot + "/", AppScenes::Options{}, message)) {
            error = "the shipped tables did not load: " + message;
            return false;
        }
        if (!engine_->Scenes().LoadScene("Logo")) {
            error = "the logo scene did not load";
            return false;
        }
        // Unheld, the logo's seconds take many more frames.
        const int limit = asTheGameOpensIt ? 6000 : 200000;
        if (!run_->ToBattle(error, limit) || !run_->AwaitWait(error, true, limit)) return false;
        if (!UIManager::Current().IsOpen("ShopUI")) {
            error = "the battle shop is not open in the round's wait";
            return false;
        }
        return true;
    }

    bench::GameRun& Run() { return *run_; }

    // Frames while `go` holds (or for `seconds`), measured.
    template <typename Go>
    Measured Measure(double seconds, Go go) {
        Measured out;
        out.items = engine::DrawList::Collect().size();
        const long drawnBefore = backend_->FramesDrawn();
        const long skippedBefore = backend_->FramesSkipped();
        long frames = 0;
        const double cpu0 = ProcessCpuSeconds();
        const WallClock::time_point wall0 = WallClock::now();
        double wall = 0.0;
        double pieces = 0.0, leftOut = 0.0, unblended = 0.0, batches = 0.0;
        double whole = 0.0, rects = 0.0, drawnPixels = 0.0, changedPixels = 0.0;
        double backdropRects = 0.0, backdropPieces = 0.0;
        const double windowPixels = static_cast<double>(backend_->GetScreenSize().width) *
                                    static_cast<double>(backend_->GetScreenSize().height);
        while (wall < seconds && go()) {
            const long drawn = backend_->FramesDrawn();
            engine_->RunFrame();
            ++frames;
            if (backend_->FramesDrawn() != drawn) {
                const engine::SdlCanvasRenderer::Stats& stats = backend_->LastFrameStats();
                pieces += stats.pieces;
                leftOut += stats.leftOut;
                unblended += stats.unblended;
                batches += stats.batches;
                whole += stats.whole ? 1.0 : 0.0;
                rects += stats.rects;
                backdropRects += stats.backdropRects;
                out.backdropsMade += stats.backdropDrawn ? 1 : 0;
                backdropPieces += stats.whole ? 0.0 : stats.backdropPieces;
                drawnPixels += static_cast<double>(stats.drawnPixels);
                if (stats.changedPixels >= 0) {
                    changedPixels += static_cast<double>(stats.changedPixels);
                    ++out.changedFrames;
                }
            }
            wall = std::chrono::duration<double>(WallClock::now() - wall0).count();
        }
        const double cpu = ProcessCpuSeconds() - cpu0;
        out.seconds = wall;
        out.cores = wall > 0.0 ? cpu / wall : 0.0;
        out.framesPerSecond = wall > 0.0 ? static_cast<double>(frames) / wall : 0.0;
        out.drawn = backend_->FramesDrawn() - drawnBefore;
        out.skipped = backend_->FramesSkipped() - skippedBefore;
        if (out.drawn > 0) {
            const auto n = static_cast<double>(out.drawn);
            out.cpuMsPerDrawn = cpu * 1000.0 / n;
            out.pieces = pieces / n;
            out.leftOut = leftOut / n;
            out.unblended = unblended / n;
            out.batches = batches / n;
            out.wholeFrames = whole / n;
            out.rects = n > whole ? rects / (n - whole) : 0.0;
            out.backdropRects = n > whole ? backdropRects / (n - whole) : 0.0;
            out.backdropPieces = n > whole ? backdropPieces / (n - whole) : 0.0;
            out.drawnFraction = drawnPixels / (n * windowPixels);
        }
        if (out.changedFrames > 0) {
            out.changedFraction = changedPixels / (static_cast<double>(out.changedFrames) * windowPixels);
        }
        out.ageSource = engine::SdlBackend::NameOf(backend_->AgeSource());
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(backend_->Renderer(), &info) == 0 && info.name) out.renderer = info.name;
        return out;
    }
    // The frames drawn only where they changed, each `every`-th one read back as it was drawn and set beside
    // the same frame drawn again whole (nothing of the game moves between the two): the pixels that differ.
    struct Checked {
        long checked = 0;        // frames compared
        long byChanges = 0;      // of them, drawn only where they changed
        long differing = 0;      // pixels that differ, over all of them
        long worstFrame = 0;     // the most in one frame
        long redrawnWhole = 0;   // of them, drawn again whole (as they must be)
        long fromBackdrop = 0;   // of them, with rectangles started from the backdrop
    };
    template <typename Go>
    Checked CheckAgainstWholeFrames(int every, Go go) {
        Checked out;
        long frame = 0;
        while (go()) {
            const long drawn = backend_->FramesDrawn();
            engine_->RunFrame();
            if (backend_->FramesDrawn() == drawn || ++frame % every != 0) continue;
            const bool byChanges = !backend_->LastFrameStats().whole;
            if (backend_->LastFrameStats().backdropRects > 0) ++out.fromBackdrop;
            const engine::RgbaImage asDrawn = backend_->ReadPixels();
            backend_->RequestRedraw();
            const long before = backend_->FramesDrawn();
            backend_->Render();
            if (backend_->FramesDrawn() != before && backend_->LastFrameStats().whole) ++out.redrawnWhole;
            const engine::RgbaImage whole = backend_->ReadPixels();
            long differing = 0;
            const std::vector<std::uint8_t>& a = asDrawn.Pixels();
            const std::vector<std::uint8_t>& b = whole.Pixels();
            if (a.size() != b.size() || a.empty()) {
                differing = static_cast<long>(std::max(a.size(), b.size()) / 4);
            } else {
                for (std::size_t i = 0; i < a.size(); i += 4) {
                    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differing;
                }
            }
            ++out.checked;
            if (byChanges) ++out.byChanges;
            out.differing += differing;
            out.worstFrame = std::max(out.worstFrame, differing);
        }
        return out;
    }
    Measured AtRest() {
        // Settle: the first frames after the wait load the atlases and the texts.
        for (int i = 0; i < 30; ++i) engine_->RunFrame();
        return Measure(kRestSeconds, [] { return true; });
    }

private:
    engine::SdlBackend* backend_ = nullptr;
    std::unique_ptr<GameLaunch> launch_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<bench::GameRun> run_;
};

void Report(benchmark::State& state, const Measured& m) {
    state.counters["cores"] = m.cores;
    state.counters["frames_per_s"] = m.framesPerSecond;
    state.counters["frames_drawn"] = static_cast<double>(m.drawn);
    state.counters["frames_skipped"] = static_cast<double>(m.skipped);
    state.counters["ui_items"] = static_cast<double>(m.items);
    if (m.drawn > 0) {
        state.counters["cpu_ms_a_drawn_frame"] = m.cpuMsPerDrawn;
        state.counters["pieces"] = m.pieces;
        state.counters["left_out"] = m.leftOut;
        state.counters["unblended"] = m.unblended;
        state.counters["batches"] = m.batches;
        state.counters["whole_frames"] = m.wholeFrames;
        state.counters["rects"] = m.rects;
        state.counters["backdrop_rects"] = m.backdropRects;
        state.counters["backdrop_pieces"] = m.backdropPieces;
        state.counters["backdrops_made"] = static_cast<double>(m.backdropsMade);
        state.counters["drawn_fraction"] = m.drawnFraction;
    }
    if (m.changedFrames > 0) state.counters["changed_fraction"] = m.changedFraction;
    state.counters["buffer_age_known"] = m.ageSource == "unknown" ? 0.0 : 1.0;
    state.SetLabel(m.renderer + ", buffer: " + m.ageSource);
}

Measured& Unlimited() {
    static Measured measured;
    return measured;
}

// The battle shop at rest in a window opened one way or the other.
bool RestOnBattleShop(bool asTheGameOpensIt, Measured& out, std::string& error) {
    GameWindow game;
    if (!game.Open(asTheGameOpensIt, error)) return false;
    out = game.AtRest();
    return true;
}

void BM_IdleUnlimited(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string error;
    for (auto _ : state) {
        if (!RestOnBattleShop(false, Unlimited(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Report(state, Unlimited());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_IdleUnlimited)->Name("IdleWindow/Unlimited")->Iterations(1)->Unit(benchmark::kSecond);

void BM_IdleGameWindow(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string error;
    Measured measured;
    for (auto _ : state) {
        if (!RestOnBattleShop(true, measured, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Report(state, measured);
    if (Unlimited().cores > 0.0) state.counters["ratio_to_unlimited"] = measured.cores / Unlimited().cores;
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_IdleGameWindow)->Name("IdleWindow/GameWindow")->Iterations(1)->Unit(benchmark::kSecond);

// `drawOnlyWhatShows` off for the peer: the same fight with every piece drawn, blended, after a clear;
// `drawOnlyWhatChanged` off for the other: every frame drawn whole; `keepBackdrop` off for the third: every
// rectangle drawn from its clear.
void WindowFight(benchmark::State& state, bool drawOnlyWhatShows, bool drawOnlyWhatChanged, bool keepBackdrop = true) {
    engine::Log::SetStderrEnabled(false);
    std::string error;
    Measured shop;
    Measured fight;
    long steps = 0;
    for (auto _ : state) {
        GameWindow game;
        if (!game.Open(true, error, drawOnlyWhatShows, drawOnlyWhatChanged, keepBackdrop)) break;
        std::vector<const RoleCfg*> players;
        std::vector<const RoleCfg*> enemies;
        if (!bench::RostersOrSkip(state, players, enemies)) return;
        shop = game.AtRest();
        bench::GameRun& run = game.Run();
        run.SetUpRound(players, enemies);
        if (!run.AwaitWait(error) || !run.StartFight()) {
            if (error.empty()) error = "the fight did not start";
            break;
        }
        const int stepsBefore = BattleMono::Instance()->logicFrameCount();
        fight = game.Measure(kFightSecondsLimit, [&] { return run.InFight(); });
        if (BattleMono* mono = BattleMono::Instance()) steps = mono->logicFrameCount() - stepsBefore;
    }
    if (!error.empty()) {
        engine::Log::SetStderrEnabled(true);
        state.SkipWithError(error.c_str());
        return;
    }
    Report(state, fight);
    state.counters["fight_s"] = fight.seconds;
    state.counters["fight_steps"] = static_cast<double>(steps);
    state.counters["shop_cores"] = shop.cores;
    if (shop.cores > 0.0) state.counters["ratio_to_shop"] = fight.cores / shop.cores;
    engine::Log::SetStderrEnabled(true);
}
void BM_WindowFight(benchmark::State& state) {
    WindowFight(state, true, true);
}
void BM_WindowFightEveryPieceDrawn(benchmark::State& state) {
    WindowFight(state, false, false);
}
void BM_WindowFightWholeFrames(benchmark::State& state) {
    WindowFight(state, true, false);
}
void BM_WindowFightNoBackdrop(benchmark::State& state) {
    WindowFight(state, true, true, false);
}
// Not a speed: the game's own fight in its window, drawn only where it changed, checked against whole frames
// (every drawn frame read back and drawn again whole: a fault may show in one frame only). "differing_pixels"
// must be 0.
void BM_WindowFightSameAsWholeFrames(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string error;
    GameWindow::Checked checked;
    for (auto _ : state) {
        GameWindow game;
        if (!game.Open(true, error)) break;
        std::vector<const RoleCfg*> players;
        std::vector<const RoleCfg*> enemies;
        if (!bench::RostersOrSkip(state, players, enemies)) return;
        game.AtRest();
        bench::GameRun& run = game.Run();
        run.SetUpRound(players, enemies);
        if (!run.AwaitWait(error) || !run.StartFight()) {
            if (error.empty()) error = "the fight did not start";
            break;
        }
        checked = game.CheckAgainstWholeFrames(1, [&] { return run.InFight(); });
    }
    engine::Log::SetStderrEnabled(true);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["frames_checked"] = static_cast<double>(checked.checked);
    state.counters["drawn_by_changes"] = static_cast<double>(checked.byChanges);
    state.counters["differing_pixels"] = static_cast<double>(checked.differing);
    state.counters["worst_frame_pixels"] = static_cast<double>(checked.worstFrame);
    state.counters["redrawn_whole"] = static_cast<double>(checked.redrawnWhole);
    state.counters["from_backdrop"] = static_cast<double>(checked.fromBackdrop);
}
BENCHMARK(BM_WindowFightSameAsWholeFrames)
    ->Name("WindowFight/SameAsWholeFrames")
    ->Args({10, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowFight)->Name("WindowFight")->Args({10, 10})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowFightWholeFrames)
    ->Name("WindowFight/WholeFrames")
    ->Args({10, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowFightNoBackdrop)
    ->Name("WindowFight/NoBackdrop")
    ->Args({10, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowFightEveryPieceDrawn)
    ->Name("WindowFight/EveryPieceDrawn")
    ->Args({10, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
