// What the fight benchmarks share: the bundle folder, the rosters made from the
// shipped roles, a percentile, and the logic alone's step per roster, which the
// game's fight benchmark divides its frame by (both in one run).
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/FightScene.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"

namespace quillfen::bench {

constexpr double kStepSeconds = 0.033;

inline std::string BundleFolder() {
    if (const char* binary = std::getenv("QUILLFEN_BINARY_DIR")) return std::string(binary) + "/AssetBundles";
    return std::string(QUILLFEN_BENCH_BINARY_DIR) + "/AssetBundles";
}

// The thread's CPU seconds: on a shared core the other processes' time slices land in whatever is being
// timed by the wall clock, and this leaves them out.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Different roles on each side where the table has enough (the list wraps around): player i is fightable
// role i, enemy i role i + the player count. The shipped tables must be loaded.
inline bool Rosters(std::size_t players, std::size_t enemies, std::vector<const RoleCfg*>& outPlayers,
                    std::vector<const RoleCfg*>& outEnemies) {
    const std::vector<const RoleCfg*> roles = FightScene::FightableRoles();
    if (roles.empty()) return false;
    outPlayers.clear();
    outEnemies.clear();
    for (std::size_t i = 0; i < players; ++i) outPlayers.push_back(roles[i % roles.size()]);
    for (std::size_t i = 0; i < enemies; ++i) outEnemies.push_back(roles[(i + players) % roles.size()]);
    return true;
}

// The rosters of a benchmark's two ranges, or the benchmark skipped with why (the log's stderr back on, since
// the benches quiet it while they run).
inline bool RostersOrSkip(benchmark::State& state, std::vector<const RoleCfg*>& outPlayers,
                          std::vector<const RoleCfg*>& outEnemies) {
    if (Rosters(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)), outPlayers,
                outEnemies)) {
        return true;
    }
    engine::Log::SetStderrEnabled(true);
    state.SkipWithError("the shipped role table has no star-1 role with a basic attack");
    return false;
}

// The logic alone's latest fight-phase step (its frames' time over its logic steps), by roster size: wall
// seconds and the thread's CPU seconds.
struct StepSeconds {
    double wall = 0.0;
    double cpu = 0.0;
};
inline std::map<std::pair<std::size_t, std::size_t>, StepSeconds>& LogicAloneSteps() {
    static std::map<std::pair<std::size_t, std::size_t>, StepSeconds> steps;
    return steps;
}
inline StepSeconds LogicAloneStep(std::size_t players, std::size_t enemies) {
    const auto it = LogicAloneSteps().find({players, enemies});
    return it == LogicAloneSteps().end() ? StepSeconds{} : it->second;
}

}  // namespace quillfen::bench
