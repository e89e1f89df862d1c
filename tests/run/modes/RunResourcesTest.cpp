// The run resources: coins, hit points, experience and level, the generic
// change by kind, buying experience and the base income figures.
#include <gtest/gtest.h>

#include "run/modes/EndlessData.h"

#include "support/RunModesFixture.h"
#include "core/Localization.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen::test {
namespace {

// A tip shows the text of its key; these tests load no texts.
std::string Tip(std::string_view key) { return "tip " + std::string(Localization::kMissingTextPrefix) + std::string(key); }

// GoogleTest builds a new fixture object for each test, so counters changed in one test do not
// reach the next. Within a test they persist, which is why the table loops set their starting
// value in each row.
class RunResourcesTest : public RunStatsFixture {};

TEST_F(RunResourcesTest, NewRunStartsWithTheRecordDefaults) {
    EXPECT_EQ(stats().GetHp(), 30);
    EXPECT_EQ(stats().GetMaxHp(), 30);
    EXPECT_EQ(stats().GetCoin(), 1);
    EXPECT_EQ(stats().GetLevel(), 1);
    EXPECT_EQ(stats().GetWave(), 1);
    EXPECT_EQ(stats().GetPopulation(), 1);
    EXPECT_EQ(stats().GetMaxInterestIncome(), 5);
}

struct CoinCase {
    int start;
    int gain;
    int expected;
    bool events;
};

TEST_F(RunResourcesTest, GainCoinStopsAtOneHundredAndAFullPurseSaysNothing) {
    // The gain is cut at 100, but the event still carries the amount asked for: 97 + 10 ends at
    // 100 and reports 10, not 3. Starting at 100 nothing changes, so no event is raised.
    const CoinCase cases[] = {{99, 5, 100, true}, {100, 5, 100, false}, {97, 10, 100, true}, {10, 3, 13, true}};
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.start);
        log.clear();
        stats().SetGold(c.start);
        mode->GainCoin(c.gain);
        EXPECT_EQ(stats().GetCoin(), c.expected);
        if (c.events) {
            EXPECT_EQ(log, (RunLog{"event.CoinChanged", "event.CoinGained " + std::to_string(c.gain)}));
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(RunResourcesTest, SpendCoinStopsAtZeroAndTellsTheAmount) {
    stats().SetGold(2);
    mode->SpendCoin(3);
    EXPECT_EQ(stats().GetCoin(), 0);
    // The event names the 3 asked for, although only 2 coins were there to take. Here the amount
    // comes before the change event, the reverse of a gain.
    EXPECT_EQ(log, (RunLog{"event.CoinSpent 3", "event.CoinChanged"}));
    stats().SetGold(5);
    EXPECT_TRUE(mode->CanAfford(5));
    EXPECT_FALSE(mode->CanAfford(6));
}

TEST_F(RunResourcesTest, HitPointsStayBetweenZeroAndTheRaisedMaximum) {
    stats().SetHp(28);
    // The ceiling is 30 + 5 = 35, so 28 + 10 stops at 35 and not at 38.
    stats().SetTempMaxHP(5);
    mode->GainHp(10);
    EXPECT_EQ(stats().GetHp(), 35);
    mode->LoseHp(50);
    EXPECT_EQ(stats().GetHp(), 0);
    EXPECT_EQ(Count("event.HpChanged"), 2);
}

// The member pointers let one loop set a counter, change it by kind and read it back. The counter
// read need not belong to the kind changed, which is how a row shows that a kind leaves a counter
// alone.
struct ChangeCase {
    const char* name;
    RunResource kind;
    float value;
    int (RunStats::*read)() const;
    int before;
    void (RunStats::*write)(int);
    int expected;
};

TEST_F(RunResourcesTest, ChangeResourceCutsTowardZeroAndKeepsEachFloor) {
    // The fraction is dropped before the sum: -2.9 counts as -2, so 10 becomes 8, and 4.9 counts
    // as 4, so 1 becomes 5. The floors differ: population 3 - 5 stops at 1 and temporary
    // population also stays at 1, while incomes and interest stop at 0. Kinds without a counter to
    // change, such as None or 18, have no effect.
    const ChangeCase cases[] = {
        {"coin -2.9", RunResource::Coin, -2.9f, &RunStats::GetCoin, 10, &RunStats::SetGold, 8},
        {"coin 3.7", RunResource::Coin, 3.7f, &RunStats::GetCoin, 10, &RunStats::SetGold, 13},
        {"exp 0", RunResource::Exp, 0.0f, &RunStats::GetExp, 0, &RunStats::SetExp, 0},
        {"exp -4", RunResource::Exp, -4.0f, &RunStats::GetExp, 0, &RunStats::SetExp, 0},
        {"income base", RunResource::Income, 3.0f, &RunStats::GetBaseIncome, 0, &RunStats::SetBaseIncome, 0},
        {"population", RunResource::Population, -5.0f, &RunStats::GetPopulation, 3, &RunStats::SetPopulation, 1},
        {"temp population", RunResource::TempPopulation, -1.0f, &RunStats::GetTempPopulation, 1,
         &RunStats::SetTempPopulation, 1},
        {"base income", RunResource::BaseIncome, -5.0f, &RunStats::GetBaseIncome, 2, &RunStats::SetBaseIncome, 0},
        {"base interest", RunResource::BaseInterest, 4.9f, &RunStats::GetBaseInterest, 1,
         &RunStats::SetBaseInterest, 5},
        {"max interest", RunResource::MaxInterestIncome, -9.0f, &RunStats::GetMaxInterestIncome, 5,
         &RunStats::SetMaxInterestIncome, 0},
        {"temp interest", RunResource::TempBattleInterest, 10.0f, &RunStats::GetTempBattleInterest, 0,
         &RunStats::SetTempBattleInterest, 10},
        {"temp gem perc", RunResource::TempChapterGemPerc, -3.0f, &RunStats::GetTempChapterGemPerc, 1,
         &RunStats::SetTempChapterGemPerc, 0},
        {"kind 0", RunResource::None, 7.0f, &RunStats::GetCoin, 10, &RunStats::SetGold, 10},
        {"kind 18", static_cast<RunResource>(18), 7.0f, &RunStats::GetCoin, 10, &RunStats::SetGold, 10},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        (stats().*c.write)(c.before);
        mode->ChangeResource(c.kind, c.value);
        EXPECT_EQ((stats().*c.read)(), c.expected);
    }
}

TEST_F(RunResourcesTest, AChangeOfTheMaximumRefillsOnlyAtTheFirstWave) {
    mode->ChangeResource(RunResource::MaxHp, 5);
    EXPECT_EQ(stats().GetHp(), 35);
    EXPECT_EQ(stats().GetMaxHp(), 35);
    // Lowering the maximum at wave 1 also sets life to the new maximum: 35 - 10 gives 25 for both.
    mode->ChangeResource(RunResource::MaxHp, -10);
    EXPECT_EQ(stats().GetHp(), 25);
    EXPECT_EQ(stats().GetMaxHp(), 25);

    stats().SetMaxHp(30);
    stats().SetHp(12);
    // Even a change of 0 refills at the first wave, from 12 to 30.
    mode->ChangeResource(RunResource::TempMaxHP, 0);
    EXPECT_EQ(stats().GetHp(), 30);

    // From the second wave on, only the maximum moves: it goes from 30 to 35 and life stays at 20.
    stats().SetWave(2);
    stats().SetHp(20);
    mode->ChangeResource(RunResource::MaxHp, 5);
    EXPECT_EQ(stats().GetHp(), 20);
    EXPECT_EQ(stats().GetMaxHp(), 35);
}

TEST_F(RunResourcesTest, ExperienceRaisesLevelsAndPopulationWithOneEvent) {
    // Five points lift the run three levels at once, from 1 to 4, yet PopulationChanged is raised
    // once. Experience is a running total that levels do not use up, so it still reads 5.
    EXPECT_TRUE(mode->TryAddExp(5));
    EXPECT_EQ(stats().GetLevel(), 4);
    EXPECT_EQ(stats().GetPopulation(), 4);
    EXPECT_EQ(stats().GetExp(), 5);
    EXPECT_EQ(log, (RunLog{"event.PopulationChanged", "event.ExpGained 5", "event.ExpChanged"}));

    // 161 takes level 9 to 10, where experience stops.
    EXPECT_TRUE(mode->TryAddExp(156));
    EXPECT_EQ(stats().GetLevel(), 10);
    log.clear();
    // At level 10 the call returns false and adds nothing: the total stays at 5 + 156 = 161 and
    // only the refusal is reported.
    EXPECT_FALSE(mode->TryAddExp(5));
    EXPECT_EQ(stats().GetExp(), 161);
    EXPECT_EQ(stats().GetPopulation(), 10);
    EXPECT_EQ(log, RunLog{"event.Refused"});
}

TEST_F(RunResourcesTest, BuyExpPaysOnlyForExperienceGained) {
    // One purchase costs 5 coins and gives 5 experience, which leaves 2 coins, too few for a
    // second.
    stats().SetGold(7);
    mode->BuyExp();
    EXPECT_EQ(stats().GetCoin(), 2);
    EXPECT_EQ(stats().GetExp(), 5);

    mode->BuyExp();  // 2 coins
    EXPECT_EQ(Filter("tip"), RunLog{Tip("UI_NoGold")});
    EXPECT_EQ(log.back(), "event.Refused");
    EXPECT_EQ(stats().GetExp(), 5);

    // Drops the earlier missing-gold tip, so the filter below sees only the tip of this attempt.
    log.clear();
    stats().SetLevel(10);
    // Plenty of coins, so the level alone can be the reason for the refusal, and none of the 20
    // may be taken.
    stats().SetGold(20);
    mode->BuyExp();
    EXPECT_EQ(stats().GetCoin(), 20);
    EXPECT_EQ(Filter("tip"), RunLog{Tip("UI_LevelMax")});
}

TEST_F(RunResourcesTest, InterestIsTheRateOfTheCoinsUpToTheCap) {
    struct Case {
        int interest;
        int gold;
        int expected;
    };
    // The rate is a percentage and the result is cut to whole coins: 10% of 47 is 4.7, so 4. The
    // default cap of 5 then limits 10% of 80, which is 8, and 7% of 100, which is 7.
    const Case cases[] = {{10, 47, 4}, {10, 80, 5}, {0, 100, 0}, {7, 100, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        stats().SetBaseInterest(c.interest);
        stats().SetGold(c.gold);
        EXPECT_EQ(mode->GetInterest(), c.expected);
    }
    // Still at the last row's 7% of 100 coins: the temporary 3 raises the cap to 8, so the full 7
    // comes through.
    stats().SetTempMaxInterestIncome(3);
    EXPECT_EQ(mode->GetInterest(), 7);
    stats().SetBaseIncome(2);
    stats().SetTempBattleBaseIncome(1);
    EXPECT_EQ(mode->GetBaseIncome(), 3);
    // The round income of this controller is not the sum of the two figures above: it stays at 1
    // beside an interest of 7 and a base income of 3.
    EXPECT_EQ(mode->GetRoundIncome(), 1);
}

TEST_F(RunResourcesTest, TheAdRewardIsThreeToFiveCoins) {
    for (int i = 0; i < 30; ++i) {
        // Emptying the purse each time makes the coin count equal to the reward and keeps the cap
        // of 100 out of reach. The amount may differ between calls, so thirty are checked against
        // the range.
        stats().SetGold(0);
        mode->GrantAdReward();
        EXPECT_GE(stats().GetCoin(), 3);
        EXPECT_LE(stats().GetCoin(), 5);
    }
}

}  // namespace
}  // namespace quillfen::test
