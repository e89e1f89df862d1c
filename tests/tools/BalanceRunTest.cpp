// The balance run's lines and table: a run line reads back as it was written, a broken line is refused, and
// the table is the same whatever order the processes' lines come in (the whole runs are played by the
// balance script's ctest test on the shipped data); a runner without the battle's prefabs refuses to play.
#include "tools/BalanceRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundlePaths.h"
#include "core/ConfigTables.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

BalanceRunResult MakeRun(const std::string& mode, BalanceStrategy strategy, int seed, bool won, int wave) {
    BalanceRunResult r;
    r.mode = mode;
    r.strategy = strategy;
    r.seed = seed;
    r.finished = true;
    r.won = won;
    r.fights = 6;
    r.fightsLost = won ? 1 : 6;
    r.hpLeft = won ? 12 : 0;
    r.level = 5;
    r.wave = wave;
    r.baseIncome = 30;
    r.interest = 7;
    r.rewards = 4;
    r.streaks = 2;
    r.roles = {"Archer", "Bat"};
    r.fates = won ? std::set<std::string>{"Fate_Ranger"} : std::set<std::string>{};
    r.items = {"Sword_1"};
    // Won runs: two fights won, one lost for 3, the final won; lost runs: every fight lost.
    for (int i = 0; i < 4; ++i) {
        BalanceFight f;
        f.won = won && i != 2;
        f.damage = f.won ? 0 : 3;
        f.final = i == 3 && mode != "Endless";
        r.fightList.push_back(f);
    }
    r.roleTiers = won ? 0b101 : 0b1;
    r.itemTiers = 0b10;
    return r;
}

TEST(BalanceRun, ARunLineReadsBackAsWrittenAndABrokenLineIsRefused) {
    const BalanceRunResult written = MakeRun("Chapter_2", BalanceStrategy::Builder, 17, true, 9);
    BalanceRunResult read;
    ASSERT_TRUE(BalanceRunResult::Parse(written.ToLine(), read));
    EXPECT_EQ(read.ToLine(), written.ToLine());
    EXPECT_EQ(read.roles, written.roles);
    EXPECT_TRUE(read.won);

    EXPECT_EQ(read.fightList, written.fightList);
    EXPECT_EQ(read.roleTiers, 0b101);

    std::string line = written.ToLine();
    const std::string fights = "\tW,W,L3,FW\t";
    ASSERT_NE(line.find(fights), std::string::npos) << line;
    auto withFights = [&](const std::string& tokens) {
        return std::string(line).replace(line.find(fights), fights.size(), "\t" + tokens + "\t");
    };
    for (const std::string& bad : {std::string("run\tChapter_2"), line.substr(0, line.rfind('\t')),
                                   std::string(line).replace(line.find("builder"), 7, "lazy"),
                                   std::string(line).replace(line.find("\t17\t"), 4, "\tx7\t"), std::string(""),
                                   withFights("W,X"), withFights("L"), withFights("WS"), withFights("W,,W"),
                                   withFights("L12345678")}) {
        BalanceRunResult r;
        EXPECT_FALSE(BalanceRunResult::Parse(bad, r)) << bad;
    }
}

TEST(BalanceRun, TheTableIsTheSameInWhateverOrderTheRunsCome) {
    std::vector<BalanceRunResult> runs = {
        MakeRun("Chapter_1", BalanceStrategy::Idle, 1, false, 7),     MakeRun("Chapter_1", BalanceStrategy::Greedy, 1, true, 8),
        MakeRun("Endless", BalanceStrategy::Builder, 2, false, 11),   MakeRun("Chapter_1", BalanceStrategy::Greedy, 2, false, 6),
        MakeRun("Chapter_3", BalanceStrategy::Builder, 3, true, 12)};
    const std::string table = BalanceTable(runs);
    std::reverse(runs.begin(), runs.end());
    EXPECT_EQ(BalanceTable(runs), table);
    std::rotate(runs.begin(), runs.begin() + 2, runs.end());
    EXPECT_EQ(BalanceTable(runs), table);

    // Greedy won one of its two chapter 1 runs, with its interval; the chapters come before Endless.
    EXPECT_NE(table.find("greedy    Chapter_1      2    50.0% [9.5-90.5]"), std::string::npos) << table;
    EXPECT_LT(table.find("builder   Chapter_3"), table.find("builder   Endless"));
    EXPECT_NE(table.find("fate Fate_Ranger"), std::string::npos);
    // By place: greedy won its first fight in one of two runs and its third in none.
    const std::size_t places = table.find("greedy    Chapter_1\n", table.find("by place"));
    ASSERT_NE(places, std::string::npos) << table;
    // Greedy's rows end where the next strategy's begin.
    const std::string rows = table.substr(places, table.find("builder", places) - places);
    EXPECT_EQ(rows.compare(20, 33, "      1  50.0% [9.5-90.5]      2\n"), 0) << rows;
    EXPECT_NE(rows.find("      3   0.0% [0.0-65.8]      2\n"), std::string::npos) << rows;
    // The final fight (the fourth) has its own row: won in one of the two runs.
    EXPECT_NE(rows.find("  final  50.0% [9.5-90.5]      2\n"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("      4 "), std::string::npos) << rows;
}

TEST(BalanceRun, WilsonIntervalsMatchTheirKnownValues) {
    struct Case {
        long part, whole;
        double lo, hi;
    };
    const Case cases[] = {{0, 10, 0.0, 0.2775}, {5, 10, 0.2366, 0.7634}, {10, 10, 0.7225, 1.0}, {45, 1000, 0.0338, 0.0597}};
    for (const Case& c : cases) {
        const auto [lo, hi] = WilsonInterval(c.part, c.whole);
        EXPECT_NEAR(lo, c.lo, 1e-4) << c.part << "/" << c.whole;
        EXPECT_NEAR(hi, c.hi, 1e-4) << c.part << "/" << c.whole;
    }
    EXPECT_EQ(WilsonInterval(0, 0), (std::pair<double, double>{0.0, 0.0}));
}

// Tables from a data folder take the prefabs from the bundle folder beside the program; with none there every
// role stood without its model and never struck, and every fight ran to its time limit as if it were balance.
TEST(BalanceRun, ARunnerWithoutTheBattlesPrefabsRefusesToPlay) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path empty = fs::temp_directory_path() / ("quillfen-nobundles-" + std::to_string(rd()));
    fs::create_directories(empty);
    test::LogCapture logs;
    AssetBundleManager::Instance().Reset(empty.string() + "/");
    {
        BalanceRunner runner({}, fs::path(source) / "data", empty / "work");
        EXPECT_NE(runner.Error().find("the battle's prefabs cannot be loaded"), std::string::npos) << runner.Error();
    }
    AssetBundleManager::Instance().Reset(AssetBundlePaths::GetBundleRoot());
    ConfigTables::SetSource(nullptr);
    std::error_code ec;
    fs::remove_all(empty, ec);
}

}  // namespace
}  // namespace quillfen
