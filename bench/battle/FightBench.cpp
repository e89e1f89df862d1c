// A whole round of N against N shipped roles (N = 5, 10, 20, 30) on the headless
// battle scene, with no fight recorder (as the game plays it): setup, the auto-started
// wait, countdown, the fight and settle, to round over. Reported per logic step (median
// and 99th percentile, and the median as a share of the 33 ms step,
// "step_med_of_budget"), the whole round's wall time and its speed-up over the game time
// it stands for ("speedup_x", the round's frames included), the speed-up of the fight
// phase's logic steps alone ("fight_speedup_x": game time of those steps over the time
// spent in them), and the process's peak resident memory (getrusage, in MiB). The
// benchmark's own time per iteration is the round's wall time.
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
#include "engine/core/Log.h"
#include "app/FightScene.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace quillfen;
using Clock = std::chrono::steady_clock;

constexpr double kStepBudgetSeconds = 0.033;

std::string BundleFolder() {
    if (const char* binary = std::getenv("QUILLFEN_BINARY_DIR")) return std::string(binary) + "/AssetBundles";
    return std::string(QUILLFEN_BENCH_BINARY_DIR) + "/AssetBundles";
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BM_WholeFight(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    std::string message;
    if (!FightScene::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) {
        engine::Log::SetStderrEnabled(true);
        state.SkipWithError(("the shipped tables did not load: " + message).c_str());
        return;
    }
    const std::vector<const RoleCfg*> roles = FightScene::FightableRoles();
    if (roles.empty()) {
        engine::Log::SetStderrEnabled(true);
        state.SkipWithError("the shipped role table has no star-1 role with a basic attack");
        return;
    }
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<const RoleCfg*> players;
    std::vector<const RoleCfg*> enemies;
    // Different roles on each side where the table has enough; the list wraps around.
    for (std::size_t i = 0; i < n; ++i) {
        players.push_back(roles[i % roles.size()]);
        enemies.push_back(roles[(i + n) % roles.size()]);
    }

    std::vector<double> steps;
    double wallSeconds = 0.0;
    double gameSeconds = 0.0;
    int wins = 0;
    int rounds = 0;
    int fightSteps = 0;
    int fightPhaseSteps = 0;
    double fightPhaseSeconds = 0.0;
    // The headless engine ends each frame as the game's does (destroyed nodes go at its end).
    test::HeadlessEngine engine(FightScene::FrameSeconds);
    for (auto _ : state) {
        state.PauseTiming();
        FightScene scene;
        scene.record = false;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(17, players, enemies);
        Clock::time_point stepStart;
        bool fighting = false;
        scene.beforeStep = [&] {
            fighting = scene.CurrentPhase() == FightScene::Phase::Fighting;
            stepStart = Clock::now();
        };
        scene.afterStep = [&] {
            const double seconds = std::chrono::duration<double>(Clock::now() - stepStart).count();
            steps.push_back(seconds);
            if (fighting) {
                ++fightPhaseSteps;
                fightPhaseSeconds += seconds;
            }
        };
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const FightScene::Result result = scene.Run();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result.logicFrames);
        state.PauseTiming();
        if (!result.finished) {
            state.ResumeTiming();
            engine::Log::SetStderrEnabled(true);
            state.SkipWithError("the round did not reach round over");
            return;
        }
        gameSeconds += result.logicFrames * kStepBudgetSeconds;
        fightSteps += result.fightFrames;
        wins += result.playerWon ? 1 : 0;
        ++rounds;
        state.ResumeTiming();
    }
    const double median = Percentile(steps, 0.5);
    state.counters["step_med_us"] = median * 1e6;
    state.counters["step_p99_us"] = Percentile(steps, 0.99) * 1e6;
    state.counters["step_med_of_budget"] = median / kStepBudgetSeconds;
    state.counters["round_ms"] = rounds ? wallSeconds * 1e3 / rounds : 0.0;
    state.counters["round_game_s"] = rounds ? gameSeconds / rounds : 0.0;
    state.counters["fight_steps"] = rounds ? static_cast<double>(fightSteps) / rounds : 0.0;
    state.counters["speedup_x"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    double stepSeconds = 0.0;
    for (const double step : steps) stepSeconds += step;
    // The logic alone: game time over the time spent in the logic steps.
    state.counters["logic_speedup_x"] =
        stepSeconds > 0.0 ? static_cast<double>(steps.size()) * kStepBudgetSeconds / stepSeconds : 0.0;
    // The fight phase alone: the target is 5,000x at 10 a side and 2,000x at 30 on one core.
    state.counters["fight_speedup_x"] =
        fightPhaseSeconds > 0.0 ? fightPhaseSteps * kStepBudgetSeconds / fightPhaseSeconds : 0.0;
    state.counters["player_wins"] = rounds ? static_cast<double>(wins) / rounds : 0.0;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_WholeFight)->Arg(5)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
