// The balance check over many runs (BalanceCheckFailures, what `quillfen-balance table` fails on): each check
// fails on the runs it is about and on no others, and the stall check catches the stall the melee reach
// mended: on the shipped tables with every melee role's range set back to 1.4 (a diagonal neighbour stands
// 1.5 away, out of reach), Endless runs of the seeds CI checks stall; a role still walking into its cell when
// the clock runs out does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/skills/core/MeleeAttack.h"
#include "config/ConfigRowTypes.h"
#include "config/RoleCfg.h"
#include "core/ConfigColumns.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "support/LogCapture.h"
#include "support/ShippedBundlesFolder.h"
#include "tools/BalanceRun.h"
#include "tools/players/ScriptedPlayer.h"

namespace quillfen {
namespace {

namespace fs = std::filesystem;

BalanceRunResult RunOf(BalanceStrategy strategy, const std::string& mode, const std::vector<std::string>& fights) {
    BalanceRunResult r;
    r.mode = mode;
    r.strategy = strategy;
    r.finished = true;
    for (const std::string& token : fights) {
        BalanceFight f;
        EXPECT_TRUE(BalanceFight::Parse(token, f)) << token;
        r.fightList.push_back(f);
    }
    r.fights = static_cast<int>(r.fightList.size());
    return r;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

TEST(BalanceCheck, EachCheckFailsOnWhatItIsAboutAndOnNothingElse) {
    // Three builder runs of chapter 1, one final won (a third: enough); idle loses its finals, nothing stalls,
    // and a lost chapter that still ends as a won run (its final lost) is no idle win.
    std::vector<BalanceRunResult> good = {
        RunOf(BalanceStrategy::Builder, "Chapter_1", {"W", "L3", "FW"}),
        RunOf(BalanceStrategy::Builder, "Chapter_1", {"W", "FL4"}),
        RunOf(BalanceStrategy::Builder, "Chapter_1", {"L2T", "FL4"}),
        RunOf(BalanceStrategy::Idle, "Chapter_1", {"L6", "FL8"}),
        RunOf(BalanceStrategy::Idle, "Endless", {"W", "L5T"}),
    };
    good[3].won = true;
    EXPECT_EQ(Joined(BalanceCheckFailures(good, true, true)), "");

    struct Case {
        const char* what;
        BalanceRunResult run;  // added to the good runs
        bool runs, builderFinal;
        const char* failure;  // "" when the checks hold
    };
    BalanceRunResult unfinished = RunOf(BalanceStrategy::Greedy, "Chapter_2", {"W"});
    unfinished.finished = false;
    const Case cases[] = {
        {"an idle final won", RunOf(BalanceStrategy::Idle, "Chapter_3", {"L5", "FW"}), true, false,
         "1 run(s) of \"idle\" won a chapter's final fight\n"},
        {"a stall", RunOf(BalanceStrategy::Greedy, "Endless", {"W", "L3TS"}), true, false,
         "1 fight(s) ran to the time limit with two melee roles standing diagonal\n"},
        {"a time-out that is no stall", RunOf(BalanceStrategy::Greedy, "Endless", {"L3T"}), true, true, ""},
        {"a run that did not end", unfinished, true, false, "1 run(s) did not reach their end\n"},
        {"the run checks off", RunOf(BalanceStrategy::Idle, "Chapter_3", {"L5TS", "FW"}), false, true, ""},
        {"a fourth builder run lost: under a third", RunOf(BalanceStrategy::Builder, "Chapter_1", {"FL3"}), true, true,
         "\"builder\" won the final fight in 1 of 4 run(s) of Chapter_1, fewer than one in 3\n"},
        {"the builder check off", RunOf(BalanceStrategy::Builder, "Chapter_1", {"FL3"}), true, false, ""},
        {"a builder final of chapter 2 counts not", RunOf(BalanceStrategy::Builder, "Chapter_2", {"FW"}), true, true,
         ""},
    };
    for (const Case& c : cases) {
        std::vector<BalanceRunResult> runs = good;
        runs.push_back(c.run);
        EXPECT_EQ(Joined(BalanceCheckFailures(runs, c.runs, c.builderFinal)), c.failure) << c.what;
    }
    // No builder run of chapter 1 at all: nothing shows the builder wins, and the check says so.
    EXPECT_EQ(Joined(BalanceCheckFailures({good[3]}, false, true)),
              "\"builder\" won the final fight in 0 of 0 run(s) of Chapter_1, fewer than one in 3\n");
}

// The shipped tables copied into a temporary folder, every melee row that reaches one cell (a range below the
// 2.0 of the cell beyond) set to `range`.
class ShortMeleeReachTables {
public:
    explicit ShortMeleeReachTables(const fs::path& data, const std::string& range) {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("quillfen-reach-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder_);
        fs::copy(data / "Config", folder_ / "Config", fs::copy_options::recursive);
        // The melee rows as the game reads them, from the copy.
        ConfigRowTypes::RegisterAll();
        ConfigTables::SetSource(std::make_shared<FolderTextSource>(folder_));
        std::set<std::string> melee;
        for (const std::string_view name : {RoleCfg::Name, std::string_view("SkillCfg")})
            ConfigTables::LoadByName(name);
        for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
            if (row && MeleeAttack::IsMeleeRole(*row) && row->attackRange < 2.0f) melee.insert(row->id);
        }
        ConfigTables::SetSource(nullptr);
        // The range's cell, where the row class declares it.
        constexpr int kRangeCell = ConfigColumns::IndexOf(RoleCfg::Columns.All(), "attackRange");
        const fs::path table = folder_ / "Config" / "RoleCfg.txt";
        std::ifstream in(table, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string out, line;
        bool first = true;
        while (std::getline(text, line)) {
            std::vector<std::string> cells;
            std::stringstream row(line);
            for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
            if (!line.empty() && line.back() == '|') cells.emplace_back();
            if (!cells.empty() && melee.count(cells[0]) && static_cast<int>(cells.size()) > kRangeCell) {
                cells[kRangeCell] = range;
                ++changed_;
            }
            std::string joined;
            for (std::size_t i = 0; i < cells.size(); ++i) joined += (i > 0 ? "|" : "") + cells[i];
            out += (first ? "" : "\n") + joined;
            first = false;
        }
        std::ofstream(table, std::ios::binary | std::ios::trunc) << out;
    }
    ~ShortMeleeReachTables() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    ShortMeleeReachTables(const ShortMeleeReachTables&) = delete;
    ShortMeleeReachTables& operator=(const ShortMeleeReachTables&) = delete;

    const fs::path& Folder() const { return folder_; }
    int Changed() const { return changed_; }

private:
    fs::path folder_;
    int changed_ = 0;
};

TEST(BalanceCheck, TheStallCheckFailsWhereMeleeRolesCannotReachADiagonalNeighbour) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    fs::path bundles;
    ASSERT_NO_FATAL_FAILURE(test::FindShippedBundles(bundles));
    test::LogCapture logs;
    const ShortMeleeReachTables tables(fs::path(source) / "data", "1.4");
    ASSERT_GT(tables.Changed(), 0) << "no melee row of the shipped tables reaches one cell";

    // The runner as the tool makes it (the shipped prefabs from the bundles), then the altered tables in place
    // of the shipped ones: every run reads the tables afresh.
    BalanceRunner runner(bundles, {}, tables.Folder() / "work");
    ASSERT_EQ(runner.Error(), "");
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(tables.Folder()));
    for (const std::string_view name : ConfigRowTypes::Names()) ASSERT_NE(ConfigTables::LoadByName(name), nullptr);
    int shortReach = 0;
    for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) shortReach += row && row->attackRange == 1.4f ? 1 : 0;
    ASSERT_GE(shortReach, tables.Changed()) << "the altered tables are not the ones the runs read";

    // The first seeds of CI's check, in Endless, where short reach stalls most (about one fight in five runs).
    std::vector<BalanceRunResult> results;
    for (int seed = 1; seed <= 10; ++seed) {
        for (int s = 0; s < kBalanceStrategyCount; ++s)
            results.push_back(runner.Play(kBalanceEndless, static_cast<BalanceStrategy>(s), seed));
    }
    ConfigTables::SetSource(nullptr);
    const std::vector<std::string> failures = BalanceCheckFailures(results, true, false);
    ASSERT_EQ(failures.size(), 1u) << Joined(failures);
    EXPECT_NE(failures[0].find("standing diagonal"), std::string::npos) << failures[0];
}

// Chapter 3's builder run of seed 3355 on the shipped tables: its fifth fight runs to the time limit while
// the player's NolWarrior_1 is still walking into cell 26, 0.9 short of the centre, beside an enemy on the
// diagonal cell 19 (a few steps more and it would have reached it). The check once counted that as a stall;
// a stall is a pair that stood apart on diagonal cells for the last seconds of the round, not one walk cut
// short by the clock.
TEST(BalanceCheck, ARoleStillWalkingIntoACellBesideAFoeWhenTheClockRunsOutIsNoStall) {
    fs::path bundles;
    ASSERT_NO_FATAL_FAILURE(test::FindShippedBundles(bundles));
    test::LogCapture logs;
    const fs::path work = fs::temp_directory_path() / ("quillfen-walkstall-" + std::to_string(std::random_device{}()));
    BalanceFight fifth;
    {
        BalanceRunner runner(bundles, {}, work);
        ASSERT_EQ(runner.Error(), "");
        const BalanceRunResult run = runner.Play("Chapter_3", BalanceStrategy::Builder, 3355);
        ASSERT_TRUE(run.finished);
        ASSERT_GE(run.fightList.size(), 5u);
        fifth = run.fightList[4];
        for (const BalanceFight& fight : run.fightList) EXPECT_FALSE(fight.stall) << fight.ToToken();
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    // The state the test is about: if the tables change so that this fight no longer runs out of time, the
    // run shows nothing any more and wants another seed.
    EXPECT_TRUE(fifth.timedOut) << fifth.ToToken();
}

}  // namespace
}  // namespace quillfen
