// The balance run's lines and table: a run line reads back as it was written, a broken line is refused, and
// the table is the same whatever order the processes' lines come in (the whole runs are played by the
// balance script's ctest test on the shipped data).
#include "tools/BalanceRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    return r;
}

TEST(BalanceRun, ARunLineReadsBackAsWrittenAndABrokenLineIsRefused) {
    const BalanceRunResult written = MakeRun("Chapter_2", BalanceStrategy::Builder, 17, true, 9);
    BalanceRunResult read;
    ASSERT_TRUE(BalanceRunResult::Parse(written.ToLine(), read));
    EXPECT_EQ(read.ToLine(), written.ToLine());
    EXPECT_EQ(read.roles, written.roles);
    EXPECT_TRUE(read.won);

    std::string line = written.ToLine();
    for (const std::string& bad : {std::string("run\tChapter_2"), line.substr(0, line.rfind('\t')),
                                   std::string(line).replace(line.find("builder"), 7, "lazy"),
                                   std::string(line).replace(line.find("\t17\t"), 4, "\tx7\t"), std::string("")}) {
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

    // Greedy won one of its two chapter 1 runs; the chapters come before Endless.
    EXPECT_NE(table.find("greedy  Chapter_1        2   50.0%"), std::string::npos) << table;
    EXPECT_LT(table.find("builder Chapter_3"), table.find("builder Endless"));
    EXPECT_NE(table.find("fate Fate_Ranger"), std::string::npos);
}

}  // namespace
}  // namespace quillfen
