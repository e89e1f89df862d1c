// The fight's logic alone, as the balance tool runs it: a whole round of shipped
// roles (5 v 5, 10 v 10, 12 v 20, 20 v 20, 30 v 30) on the one-fight scene
// (FightScene: the battle root outside any engine scene, no HUD, no battle view,
// no camera, no life bars or pop-ups, no sounds), with no fight recorder, on engine frames of
// 1/32 s (a little shorter than the 33 ms logic step, so some frames have no step)
// with the engine's animation system installed, each frame the fight's own step
// followed by one engine frame (the animation system's tick, the routines, the
// deferred destruction). From set-up through the wait, countdown, fight and settle
// to round over.
// Reported:
//  - "fight_speedup_x": the fight phase's game time (its logic steps x 33 ms) over the
//    wall time of every frame of that phase, the engine frame and the frames with no
//    logic step included;
//  - "fight_speedup_cpu_x": the same over the thread's CPU time of those frames (what
//    the other processes on a shared core do not move);
//  - "fight_logic_speedup_x": the same game time over the time spent in its logic
//    steps alone, beside it (what the benchmark reported before it ran engine frames);
//  - "step_med_us", "step_p99_us", "step_med_of_budget": the fight phase's logic steps
//    (set-up, wait and countdown steps left out), the median also as a share of the
//    33 ms step;
//  - "speedup_x": the whole round's game time over its wall time; "round_ms";
//  - the process's peak resident memory (getrusage, in MiB).
// The benchmark's own time per iteration is the round's wall time. Its fight-phase
// step (the frames' wall time over the logic steps) is kept for the game's fight
// benchmark (GameFightBench.cpp) of the same rosters in the same run.
// The board is the shipped maps' 8 x 8: 30 v 30 leaves four cells free.
// The headless engine lives in the test support library: a build without tests has no fight benchmark.
#if __has_include("support/HeadlessEngine.h")
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/RoleCfg.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "FightBenchShared.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace quillfen;
using Clock = std::chrono::steady_clock;

constexpr double kStepBudgetSeconds = bench::kStepSeconds;
using bench::BundleFolder;
using bench::Percentile;

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_FightLogicAlone(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string message;
    if (!GameLaunch::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) {
        engine::Log::SetStderrEnabled(true);
        state.SkipWithError(("the shipped tables did not load: " + message).c_str());
        return;
    }
    const auto playerCount = static_cast<std::size_t>(state.range(0));
    const auto enemyCount = static_cast<std::size_t>(state.range(1));
    std::vector<const RoleCfg*> players;
    std::vector<const RoleCfg*> enemies;
    if (!bench::RostersOrSkip(state, players, enemies)) return;

    std::vector<double> fightSteps;  // the fight phase's logic steps, in seconds
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    int wins = 0;
    int rounds = 0;
    int fightPhaseSteps = 0;
    double fightPhaseStepSeconds = 0.0;   // in its logic steps
    double fightPhaseFrameSeconds = 0.0;  // in all its frames, engine frames included
    double fightPhaseFrameCpu = 0.0;      // the same, the thread's CPU time
    // The headless engine ends each frame as the game's does (destroyed nodes go at its end), and the
    // animation system runs in it as in the game.
    test::HeadlessEngine engine(FightScene::FrameSeconds);
    engine::AnimationSystem::Install();
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the scene: its tear-down runs one more frame through the hooks below.
        Clock::time_point frameStart = Clock::now();
        double frameCpuStart = 0.0;
        bool fighting = false;
        FightScene scene;
        scene.record = false;
        scene.beforeStep = [&] {
            // Called at the start of every frame; the phase is read before the clock starts.
            fighting = scene.CurrentPhase() == FightScene::Phase::Fighting;
            if (fighting) frameCpuStart = bench::ThreadCpuSeconds();
            frameStart = Clock::now();
        };
        scene.afterStep = [&] {
            if (!fighting) return;
            const double seconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
            fightSteps.push_back(seconds);
            ++fightPhaseSteps;
            fightPhaseStepSeconds += seconds;
        };
        scene.afterFrame = [&](float dt) {
            engine.AdvanceFrames(1, dt);
            if (fighting) {
                fightPhaseFrameSeconds += std::chrono::duration<double>(Clock::now() - frameStart).count();
                fightPhaseFrameCpu += bench::ThreadCpuSeconds() - frameCpuStart;
            }
        };
        scene.Build(17, players, enemies);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const FightScene::Result result = scene.Run();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result.logicFrames);
        state.PauseTiming();
        if (!result.finished) {
            state.ResumeTiming();
            engine::AnimationSystem::Uninstall();
            engine::Log::SetStderrEnabled(true);
            state.SkipWithError("the round did not reach round over");
            return;
        }
        gameSeconds += result.logicFrames * kStepBudgetSeconds;
        wins += result.playerWon ? 1 : 0;
        ++rounds;
        state.ResumeTiming();
    }
    engine::AnimationSystem::Uninstall();
    const double median = Percentile(fightSteps, 0.5);
    const double fightGameSeconds = fightPhaseSteps * kStepBudgetSeconds;
    state.counters["fight_speedup_x"] = fightPhaseFrameSeconds > 0.0 ? fightGameSeconds / fightPhaseFrameSeconds : 0.0;
    state.counters["fight_speedup_cpu_x"] = fightPhaseFrameCpu > 0.0 ? fightGameSeconds / fightPhaseFrameCpu : 0.0;
    state.counters["fight_logic_speedup_x"] =
        fightPhaseStepSeconds > 0.0 ? fightGameSeconds / fightPhaseStepSeconds : 0.0;
    state.counters["step_med_us"] = median * 1e6;
    state.counters["step_p99_us"] = Percentile(fightSteps, 0.99) * 1e6;
    state.counters["step_med_of_budget"] = median / kStepBudgetSeconds;
    state.counters["round_ms"] = rounds ? wallSeconds * 1e3 / rounds : 0.0;
    state.counters["round_game_s"] = rounds ? gameSeconds / rounds : 0.0;
    state.counters["fight_steps"] = rounds ? static_cast<double>(fightPhaseSteps) / rounds : 0.0;
    state.counters["speedup_x"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["player_wins"] = rounds ? static_cast<double>(wins) / rounds : 0.0;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    if (fightPhaseSteps > 0) {
        bench::LogicAloneSteps()[{playerCount, enemyCount}] = {fightPhaseFrameSeconds / fightPhaseSteps,
                                                               fightPhaseFrameCpu / fightPhaseSteps};
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_FightLogicAlone)
    ->Args({5, 5})
    ->Args({10, 10})
    ->Args({12, 20})
    ->Args({20, 20})
    ->Args({30, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace

#endif
