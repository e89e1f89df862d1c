// The memory of a headless process that plays many whole rounds, measured by the process
// itself: a program of its own (not a benchmark binary, whose other benchmarks would raise
// the high-water mark), which loads the shipped tables and plays the rounds on the headless
// battle scene as the fight benchmark does (no fight recorder), a new seed each round.
// It prints:
//  - the peak (VmHWM of /proc/self/status) before the first round and after the last,
//    against the 32 MiB limit;
//  - the growth per round: the heap in use (mallinfo2) and the resident size (VmRSS) after
//    the first tenth of the rounds and after the last, over the rounds between (flat is 0);
//  - the time per round of the second tenth (the first warms the caches and the loader up)
//    against the last tenth ("late_over_early_time", flat is 1), both measured in this run;
//  - what is left registered once the rounds are over: animators in the engine's animation
//    system and ids in the random-roll registry (both 0 when nothing of a fight stays).
// With --animation-system the engine's animation system runs in every frame, as in the game.
//
// usage: bench_fight_memory [ROUNDS [ROLES_A_SIDE]] [--animation-system]   (defaults 100 and 10)
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "config/RoleCfg.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace quillfen;
using Clock = std::chrono::steady_clock;

constexpr double kLimitMiB = 32.0;

// A field of /proc/self/status in MiB (given there in kB), or -1 when it cannot be read.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + field.size(), nullptr) / 1024.0;
    }
    return -1.0;
}

double HeapInUseKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

std::string BundleFolder() {
    if (const char* binary = std::getenv("QUILLFEN_BINARY_DIR")) return std::string(binary) + "/AssetBundles";
    return std::string(QUILLFEN_BENCH_BINARY_DIR) + "/AssetBundles";
}

bool ParseCount(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out > 0;
}

double Mean(const std::vector<double>& values, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += values[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    long rounds = 100;
    long perSide = 10;
    bool animationSystem = false;
    std::vector<const char*> counts;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--animation-system") {
            animationSystem = true;
        } else {
            counts.push_back(argv[i]);
        }
    }
    if (counts.size() > 2 || (!counts.empty() && !ParseCount(counts[0], rounds)) ||
        (counts.size() > 1 && !ParseCount(counts[1], perSide))) {
        std::cerr << "usage: bench_fight_memory [ROUNDS [ROLES_A_SIDE]] [--animation-system]\n";
        return 2;
    }
    engine::Log::SetStderrEnabled(false);
    std::string message;
    if (!GameLaunch::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) {
        std::cerr << "the shipped tables did not load: " << message << "\n";
        return 1;
    }
    const std::vector<const RoleCfg*> roles = FightScene::FightableRoles();
    if (roles.empty()) {
        std::cerr << "the shipped role table has no star-1 role with a basic attack\n";
        return 1;
    }
    const auto n = static_cast<std::size_t>(perSide);
    std::vector<const RoleCfg*> players;
    std::vector<const RoleCfg*> enemies;
    for (std::size_t i = 0; i < n; ++i) {
        players.push_back(roles[i % roles.size()]);
        enemies.push_back(roles[(i + n) % roles.size()]);
    }
    const double beforeMiB = StatusMiB("VmHWM:");
    const std::size_t tenth = std::max<std::size_t>(1, static_cast<std::size_t>(rounds) / 10);
    int finished = 0;
    std::vector<double> roundSeconds;
    double earlyHeapKiB = 0.0;
    double earlyRssMiB = 0.0;
    double lateHeapKiB = 0.0;
    double lateRssMiB = 0.0;
    std::size_t animatorsLeft = 0;
    {
        test::HeadlessEngine engine(FightScene::FrameSeconds);
        if (animationSystem) engine::AnimationSystem::Install();
        for (long round = 0; round < rounds; ++round) {
            const Clock::time_point start = Clock::now();
            {
                FightScene scene;
                scene.record = false;
                scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
                // A different seed each round, so that the rounds do not all play alike.
                scene.Build(17 + static_cast<int>(round), players, enemies);
                if (scene.Run().finished) ++finished;
            }
            roundSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (static_cast<std::size_t>(round + 1) == tenth) {
                earlyHeapKiB = HeapInUseKiB();
                earlyRssMiB = StatusMiB("VmRSS:");
            }
        }
        lateHeapKiB = HeapInUseKiB();
        lateRssMiB = StatusMiB("VmRSS:");
        animatorsLeft = engine::AnimationSystem::Count();
        if (animationSystem) engine::AnimationSystem::Uninstall();
    }
    const double peakMiB = StatusMiB("VmHWM:");
    engine::Log::SetStderrEnabled(true);
    const std::size_t all = roundSeconds.size();
    const double between = static_cast<double>(all - std::min(all, tenth));
    const double early = Mean(roundSeconds, std::min(all, tenth), std::min(all, 2 * tenth));
    const double late = Mean(roundSeconds, all - std::min(all, tenth), all);
    std::cout << "rounds=" << rounds << " roles_a_side=" << perSide << " animation_system=" << animationSystem
              << " finished=" << finished << " peak_before_rounds_MiB=" << beforeMiB << " peak_MiB=" << peakMiB
              << " limit_MiB=" << kLimitMiB << " ratio_to_limit=" << peakMiB / kLimitMiB << "\n"
              << "heap_growth_KiB_per_round=" << (between > 0 ? (lateHeapKiB - earlyHeapKiB) / between : 0.0)
              << " rss_growth_KiB_per_round=" << (between > 0 ? (lateRssMiB - earlyRssMiB) * 1024.0 / between : 0.0)
              << " heap_after_first_tenth_MiB=" << earlyHeapKiB / 1024.0 << " heap_after_last_MiB="
              << lateHeapKiB / 1024.0 << "\n"
              << "round_ms_second_tenth=" << early * 1e3 << " round_ms_last_tenth=" << late * 1e3
              << " late_over_early_time=" << (early > 0 ? late / early : 0.0) << "\n"
              << "animators_left=" << animatorsLeft << " roll_ids_left=" << PseudoRandomRegistry::Instance().Count()
              << "\n";
    return finished == rounds ? 0 : 1;
}
