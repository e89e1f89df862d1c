// The peak memory of a headless process that plays 100 whole rounds, measured by the
// process itself: a program of its own (not a benchmark binary, whose other benchmarks
// would raise the high-water mark), which loads the shipped tables, plays the rounds on
// the headless battle scene as the fight benchmark does (no fight recorder) and reads its
// own VmHWM from /proc/self/status. Prints the peak before the first round and after the
// last against the 32 MiB limit.
//
// usage: bench_fight_memory [ROUNDS [ROLES_A_SIDE]]   (defaults 100 and 10)
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/FightScene.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"
#include "support/HeadlessEngine.h"

namespace {

using namespace quillfen;

constexpr double kLimitMiB = 32.0;

// The process's resident high-water mark in MiB (VmHWM), or -1 when it cannot be read.
double PeakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;  // in kB
    }
    return -1.0;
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

}  // namespace

int main(int argc, char** argv) {
    long rounds = 100;
    long perSide = 10;
    if ((argc > 1 && !ParseCount(argv[1], rounds)) || (argc > 2 && !ParseCount(argv[2], perSide)) || argc > 3) {
        std::cerr << "usage: bench_fight_memory [ROUNDS [ROLES_A_SIDE]]\n";
        return 2;
    }
    engine::Log::SetStderrEnabled(false);
    std::string message;
    if (!FightScene::LoadShippedTables(BundleFolder(), QUILLFEN_BENCH_DATA_DIR, message)) {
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
    const double beforeMiB = PeakMiB();
    int finished = 0;
    {
        test::HeadlessEngine engine(FightScene::FrameSeconds);
        for (long round = 0; round < rounds; ++round) {
            FightScene scene;
            scene.record = false;
            scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
            // A different seed each round, so that the rounds do not all play alike.
            scene.Build(17 + static_cast<int>(round), players, enemies);
            if (scene.Run().finished) ++finished;
        }
    }
    const double peakMiB = PeakMiB();
    engine::Log::SetStderrEnabled(true);
    std::cout << "rounds=" << rounds << " roles_a_side=" << perSide << " finished=" << finished
              << " peak_before_rounds_MiB=" << beforeMiB << " peak_MiB=" << peakMiB << " limit_MiB=" << kLimitMiB
              << " ratio_to_limit=" << peakMiB / kLimitMiB << "\n";
    return finished == rounds ? 0 : 1;
}
