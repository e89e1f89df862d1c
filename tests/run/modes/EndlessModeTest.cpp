// The endless mode: its income, its rewards, when the run ends, the device's
// wave records, and the run's save file written, resumed and refused.
#include <fstream>

#include <gtest/gtest.h>

#include "core/BuildFlags.h"
#include "run/modes/EndlessModeSystem.h"
#include "run/modes/EndlessRecordSystem.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"
#include "support/ScopedWallClock.h"

namespace quillfen::test {
namespace {

class EndlessModeTest : public RunModesFixture {
protected:
    void SetUp() override {
        RunModesFixture::SetUp();
        // The endless row the runs name; its wave table is not needed by these tests.
        tables.Set("EndlessCfg", "E1|M1|W1");
        start().endlessCfgId = "E1";
        analytics->journal = [this](const std::string& line) {
            if (line.rfind("EndlessProgress ", 0) == 0) log.push_back("progress " + line.substr(16));
        };
        mode = &Build(std::make_shared<EndlessModeSystem>());
        container.Register<EndlessRecordSystem>();
    }
    // A run in memory, as after a new start, without the start's round.
    void NewRun() {
        auto data = std::make_shared<EndlessData>();
        data->endlessCfgID = "E1";
        mode->SetSaveData(data);
        mode->Restore();
    }
    RunStats& stats() { return mode->GetRunStats(); }
    ScopedConfigTables tables;
    // Held still: a new run's enemy seed is the low 32 bits of the local time.
    ScopedWallClock wallClock{DateTime::FromTicks(0x08D9F34512345678LL)};
    EndlessModeSystem* mode = nullptr;
    std::vector<std::int64_t>& reported = leaderboard->reports;
    LogCapture logs;
};

TEST_F(EndlessModeTest, RoundIncomeFollowsTheWaveTheInterestAndTheWin) {
    NewRun();
    struct Case {
        int wave;
        bool won;
        int gold;
        int expected;
    };
    const Case cases[] = {
        {2, true, 1, 3},     // 0 interest + 2 base + 1 for the win
        {2, false, 1, 2},    //
        {10, false, 47, 8},  // min(4, 5) + 4
        {15, true, 95, 5},   // 5 + 5 + 1 would pass 100
        {15, true, 100, 0},  //
        {1, false, 0, 1},    // the wave table's first step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave * 1000 + c.gold);
        stats().SetWave(c.wave);
        stats().SetGold(c.gold);
        mode->GetBattleData()->LastWin = c.won;
        EXPECT_EQ(mode->GetRoundIncome(), c.expected);
    }
    EXPECT_FLOAT_EQ(mode->GetInterestRate(), 0.1f);
    EXPECT_EQ(mode->GetCurrentStage(), 1);
}

// The streak coins: WinGolds at the win streak after a win (3, 6, 9 wins: 1, 2, 3 coins), LoseGolds at the
// lose streak after a loss (2, 4, 6 losses: 1, 2, 3), on top of the wave's base income and the win coin.
TEST_F(EndlessModeTest, RoundIncomeAddsTheStreakCoinsByTheirCounts) {
    NewRun();
    stats().SetWave(2);
    stats().SetGold(1);
    struct Case {
        bool won;
        int winCount;
        int loseCount;
        int streak;
    };
    const Case cases[] = {{true, 2, 0, 0}, {true, 3, 0, 1}, {true, 8, 0, 2}, {true, 12, 0, 3}, {false, 0, 1, 0},
                          {false, 0, 2, 1}, {false, 0, 5, 2}, {false, 0, 9, 3}, {true, 0, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winCount * 100 + c.loseCount);
        BattleData& data = *mode->GetBattleData();
        data.LastWin = c.won;
        data.WinCount = c.winCount;
        data.LoseCount = c.loseCount;
        EXPECT_EQ(mode->GetStreakIncome(), c.streak);
        EXPECT_EQ(mode->GetRoundIncome(), 2 + (c.won ? 1 : 0) + c.streak);
    }
}

// The coming fight's pay, before the fight: the wave the fight's result will count (the next), one more fight
// on the streak of the outcome asked about, and the win coin, on the coins held now.
TEST_F(EndlessModeTest, TheComingPayCountsTheNextWaveAndTheStreakTheOutcomeLeaves) {
    NewRun();
    struct Case {
        const char* what;
        int wave;
        bool lastWin;
        int winCount;
        int loseCount;
        int gold;
        bool won;
        RoundPay expected;
    };
    const Case cases[] = {
        {"a new run's first win", 1, false, 0, 0, 0, true, {.wave = 2, .win = 1}},
        {"a new run's first loss", 1, false, 0, 0, 0, false, {.wave = 2}},
        {"the third win in a row", 4, true, 2, 0, 0, true, {.wave = 3, .streak = 1, .win = 1}},
        {"a win ends a lose streak", 4, false, 0, 5, 0, true, {.wave = 3, .win = 1}},
        {"the second loss in a row", 9, false, 0, 1, 0, false, {.wave = 4, .streak = 1}},
        {"a loss ends a win streak", 9, true, 8, 0, 0, false, {.wave = 4}},
        {"an edited count below 0 starts afresh", 2, true, -4, 0, 0, true, {.wave = 2, .win = 1}},
        {"the interest on the coins held", 2, false, 0, 0, 47, false, {.wave = 2, .interest = 4}},
        {"the coin cap keeps back the rest", 14, true, 8, 0, 97, true,
         {.wave = 5, .interest = 5, .streak = 3, .win = 1, .kept = 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats().SetWave(c.wave);
        stats().SetGold(c.gold);
        BattleData& data = *mode->GetBattleData();
        data.LastWin = c.lastWin;
        data.WinCount = c.winCount;
        data.LoseCount = c.loseCount;
        const RoundPay pay = mode->GetComingPay(c.won);
        EXPECT_EQ(pay.wave, c.expected.wave);
        EXPECT_EQ(pay.interest, c.expected.interest);
        EXPECT_EQ(pay.streak, c.expected.streak);
        EXPECT_EQ(pay.win, c.expected.win);
        EXPECT_EQ(pay.kept, c.expected.kept);
        EXPECT_EQ(pay.Total(), c.expected.Total());
    }
}

// The fates' survive rewards come first (the run test with a whole battle shows them).
TEST_F(EndlessModeTest, FightRewardsAlwaysListExperienceThenTheCoins) {
    NewRun();
    stats().SetGold(100);
    const std::vector<BattleItemEntry> rewards = mode->GetFightRewards(true);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].type, BattleItemType::Exp);
    EXPECT_EQ(rewards[0].count, 1);
    EXPECT_EQ(rewards[1].type, BattleItemType::Coin);
    EXPECT_EQ(rewards[1].count, 0);
}

TEST_F(EndlessModeTest, ZeroHitPointsEndTheRunEvenPastTheFurthestWave) {
    NewRun();
    stats().SetWave(30);
    stats().SetHp(0);
    EXPECT_TRUE(mode->TryFinishRound());
    EXPECT_EQ(saves.GetGameData().endlessMaxLevel, 15);
    EXPECT_EQ(Count("open EndlessResultUI"), 1);
    EXPECT_EQ(Count("endlessResult"), 1);
    EXPECT_FALSE(std::filesystem::exists(saves.PathOf<EndlessData>()));

    // Giving up after the end settles nothing again.
    mode->OnRunOver();
    EXPECT_EQ(Count("endlessResult"), 1);
}

TEST_F(EndlessModeTest, PassingTheFurthestWaveSettlesTheRoundAndRaisesIt) {
    NewRun();
    stats().SetWave(15);
    EXPECT_FALSE(mode->TryFinishRound());
    stats().SetWave(16);
    // The run goes on past its furthest wave: that round is not its last (the newcomer's help still comes).
    EXPECT_FALSE(mode->IsLastRound());
    EXPECT_TRUE(mode->TryFinishRound());
    EXPECT_EQ(saves.GetGameData().endlessMaxLevel, 16);
    EXPECT_EQ(Count("open FightRewardsUI"), 1);
    stats().SetWave(17);
    EXPECT_TRUE(mode->TryFinishRound());
    EXPECT_EQ(saves.GetGameData().endlessMaxLevel, 17);

    // The raised record is on disk.
    SaveFileManager reread{saves.Codec()};
    reread.Init(SaveDir(), "run-modes-test-device");
    EXPECT_EQ(reread.GetGameData().endlessMaxLevel, 17);
}

TEST_F(EndlessModeTest, CompletingARoundKeepsTheBestLevelAndReportsIt) {
    NewRun();
    EXPECT_EQ(mode->ScoreReports(), !kDevelopmentBuild) << "only a release build posts scores";
    mode->SetScoreReports(true);  // as a release build does
    stats().SetWave(8);
    saves.GetGameData().endlessBestLevel = 5;
    mode->CompleteRound();
    EXPECT_EQ(saves.GetGameData().endlessBestLevel, 7);
    EXPECT_EQ(reported, std::vector<std::int64_t>{7});
    EXPECT_EQ(Count("progress 8"), 1);

    mode->SetScoreReports(false);  // as a development build does
    mode->CompleteRound();
    EXPECT_EQ(saves.GetGameData().endlessBestLevel, 7);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(EndlessModeTest, ANewRunIsStoredBeforeItsFirstWaveAndResumesAsStored) {
    mode->StartMode();
    const auto path = saves.PathOf<EndlessData>();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Count("event.ModeStarted"), 2);
    std::optional<EndlessData> stored = saves.Load<EndlessData>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->endlessCfgID, "E1");
    EXPECT_EQ(stored->enemyCreatorSeed, 0x12345678);
    EXPECT_EQ(stored->BattleData->Hp, 30);

    // A later round stored with other counters is what the next start resumes.
    stats().SetGold(33);
    stats().SetWave(4);
    mode->CompleteRound();
    SystemContainer other;
    auto resumed = std::make_shared<EndlessModeSystem>();
    other.Register<BattleModeSystem>(resumed);
    other.Register<RunStartSystem>(std::make_shared<RunStartSystem>(start()));
    other.Register<ILeaderboard>(leaderboard);
    resumed->UseSaveFiles(saves);
    resumed->StartMode();
    EXPECT_EQ(resumed->GetRunStats().GetCoin(), 33);
    EXPECT_EQ(resumed->GetRunStats().GetWave(), 4);
    EXPECT_EQ(resumed->GetEndlessData()->enemyCreatorSeed, 0x12345678);
}

TEST_F(EndlessModeTest, ATalentOnTheSecondStartEventCounts) {
    struct Talent {
        BattleModeSystem* mode;
        void On() { mode->ChangeResource(RunResource::Coin, 4); }
    } talent{mode};
    EventCenter::Instance().AddListener(RunEventKeys::ModeStarted, &talent, &Talent::On);
    mode->StartMode();
    EventCenter::Instance().RemoveListener(RunEventKeys::ModeStarted, &talent, &Talent::On);
    EXPECT_EQ(stats().GetCoin(), 5);
}

TEST_F(EndlessModeTest, BadSavedRunsReadAsNoneAndANewRunStarts) {
    const auto path = saves.PathOf<EndlessData>();
    const std::string record = "<?xml version=\"1.0\"?><EndlessData>";
    struct Case {
        const char* name;
        std::string fileText;
        bool kept;  // moved aside rather than deleted
    };
    const Case cases[] = {
        {"not enciphered", "<EndlessData><dataVersion>5</dataVersion></EndlessData>", true},
        {"not xml", saves.Codec().Encipher(record + "<dataVersion>5"), true},
        {"another record", saves.Codec().Encipher("<ExploreData><dataVersion>5</dataVersion></ExploreData>"), true},
        {"old version", saves.Codec().Encipher(record + "<dataVersion>4</dataVersion></EndlessData>"), false},
        {"bad seed",
         saves.Codec().Encipher(record + "<dataVersion>5</dataVersion><enemyCreatorSeed>x</enemyCreatorSeed></EndlessData>"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path.string() + ".corrupt");
        std::ofstream(path) << c.fileText;
        EXPECT_EQ(saves.Load<EndlessData>(), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(std::filesystem::exists(path.string() + ".corrupt"), c.kept);
    }
    EXPECT_TRUE(logs.ContainsAny("档案版本不符!"));

    std::ofstream(path) << "garbage";
    mode->StartMode();
    ASSERT_TRUE(saves.Load<EndlessData>());
    EXPECT_EQ(stats().GetHp(), 30);
}

TEST_F(EndlessModeTest, AStoredRunWhoseEndlessRowIsGoneIsDiscardedForANewRun) {
    EndlessData gone;
    gone.endlessCfgID = "NoSuchRow";
    gone.enemyCreatorSeed = 99;
    gone.BattleData = std::make_shared<BattleData>();
    saves.Save(gone);
    mode->StartMode();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "names no endless row \"NoSuchRow\""));
    EXPECT_EQ(mode->GetEndlessData()->endlessCfgID, "E1");
    EXPECT_EQ(mode->GetEndlessData()->enemyCreatorSeed, 0x12345678);
    EXPECT_EQ(saves.Load<EndlessData>()->endlessCfgID, "E1");
}

TEST_F(EndlessModeTest, TheLeaderboardScoreRaisesTheFurthestWaveOnly) {
    leaderboard->score = 22;
    mode->SyncMaxLevel();
    EXPECT_EQ(saves.GetGameData().endlessMaxLevel, 22);
    leaderboard->score = 0;
    mode->SyncMaxLevel();
    EXPECT_EQ(saves.GetGameData().endlessMaxLevel, 22);
}

}  // namespace
}  // namespace quillfen::test
