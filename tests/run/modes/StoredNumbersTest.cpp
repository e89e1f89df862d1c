// The numbers of a run save as the save file manager decodes them: each is held to what the run can
// play (life, coins, level, wave, counts, the board and bench lists), the rest of the run kept; and the
// run's sums on life, coins and experience stop at the int limit instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "run/modes/EndlessData.h"
#include "config/GlobalCfg.h"
#include "run/modes/ExploreData.h"
#include "run/modes/RunModeSystem.h"
#include "support/LogCapture.h"
#include "support/RunModesFixture.h"

namespace quillfen::test {
namespace {

// Checks the limits on a run's numbers at two points: when a save is read and when the running
// game adds to them. The first tests put extreme values into an ExploreData, turn it into save
// text and read it back, expecting each value to be moved to the nearest limit while the rest of
// the record survives. The last test skips the save and sets counters directly through RunStats,
// then calls the controller's gains and losses with values whose plain int sum would often
// overflow.
class StoredNumbersTest : public RunModesFixture {
protected:
    // The record as a save text holds it, read back as a load reads it.
    ExploreData ReadBack(ExploreData& stored) {
        std::optional<ExploreData> read = saves.FromSaveText<ExploreData>(saves.ToSaveText(stored));
        EXPECT_TRUE(read);
        // The failure is already recorded above. An empty record is returned so the caller can go
        // on without dereferencing an empty optional.
        return read ? *read : ExploreData{};
    }
    LogCapture logs;
};

// One row stores a value in the field that the member pointer names and gives the value expected
// after reading.
struct RunField {
    const char* name;
    std::int32_t BattleData::*field;
    std::int32_t stored;
    std::int32_t kept;
};

TEST_F(StoredNumbersTest, EachRunNumberIsHeldToItsRangeWhenRead) {
    // Most counters have a floor of 0, but level, wave and population start at 1, and CallupWave
    // accepts -1 as a valid value. The two seeds have no range: a negative seed, even INT_MIN,
    // comes back unchanged. Rows such as Hp 17 or Wave 12 show that a value inside its range is
    // left alone.
    const RunField cases[] = {
        {"Hp", &BattleData::Hp, INT_MIN, 0},
        {"Hp", &BattleData::Hp, -5, 0},
        {"Hp", &BattleData::Hp, INT_MAX, BattleData::MaxLife},
        {"Hp", &BattleData::Hp, 17, 17},
        {"MaxHp", &BattleData::MaxHp, INT_MAX, BattleData::MaxLife},
        {"MaxHp", &BattleData::MaxHp, -1, 0},
        {"Gold", &BattleData::Gold, -5, 0},
        {"Gold", &BattleData::Gold, INT_MAX, 100},
        {"Gold", &BattleData::Gold, 42, 42},
        {"Level", &BattleData::Level, 1'000'000'000, 10},
        {"Level", &BattleData::Level, INT_MIN, 1},
        {"Level", &BattleData::Level, 4, 4},
        {"Exp", &BattleData::Exp, INT_MAX, BattleData::MaxCount},
        {"Exp", &BattleData::Exp, 165, 165},  // a run at the top level, past the last need of 161
        {"Exp", &BattleData::Exp, -3, 0},
        {"Wave", &BattleData::Wave, INT_MAX, BattleData::MaxWave},
        {"Wave", &BattleData::Wave, 0, 1},
        {"Wave", &BattleData::Wave, 12, 12},
        {"Population", &BattleData::Population, INT_MAX, 32},
        {"Population", &BattleData::Population, -7, 1},
        {"BaseIncome", &BattleData::BaseIncome, INT_MAX, BattleData::MaxCount},
        {"BaseInterest", &BattleData::BaseInterest, -1, 0},
        {"MaxInterestIncome", &BattleData::MaxInterestIncome, INT_MAX, BattleData::MaxCount},
        {"WinCount", &BattleData::WinCount, INT_MAX, BattleData::MaxCount},
        {"LoseCount", &BattleData::LoseCount, INT_MIN, 0},
        {"AllWinCount", &BattleData::AllWinCount, INT_MAX, BattleData::MaxCount},
        {"AllLoseCount", &BattleData::AllLoseCount, -1, 0},
        {"CallupCost", &BattleData::CallupCost, INT_MIN, 0},
        {"CallupCostAdd", &BattleData::CallupCostAdd, INT_MAX, BattleData::MaxCount},
        {"CallupWave", &BattleData::CallupWave, INT_MIN, -1},
        {"CallupWave", &BattleData::CallupWave, -1, -1},
        {"NewerHelpTimes", &BattleData::NewerHelpTimes, INT_MAX, BattleData::MaxCount},
        {"NewerLosingStreak", &BattleData::NewerLosingStreak, -2, 0},
        {"ShopRandomSeed", &BattleData::ShopRandomSeed, INT_MIN, INT_MIN},
        {"EnemyRandomSeed", &BattleData::EnemyRandomSeed, -9, -9},
    };
    for (const RunField& c : cases) {
        // A new record for each row keeps one field out of range at a time, so a failure points at
        // that field.
        ExploreData stored;
        stored.chapter = "C1";
        // Chapter and node are set to values that must come back, which shows that a bad number
        // does not cost the whole record.
        stored.curNode = 3;
        (*stored.BattleData).*c.field = c.stored;
        const ExploreData read = ReadBack(stored);
        EXPECT_EQ((*read.BattleData).*c.field, c.kept) << c.name << " stored as " << c.stored;
        // The rest of the run is kept.
        EXPECT_EQ(read.chapter, "C1") << c.name;
        EXPECT_EQ(read.curNode, 3) << c.name;
    }
    // The log names the member, the stored value and the value kept in its place.
    EXPECT_TRUE(logs.ContainsAny("Saved member Hp -2147483648 is out of its range; 0 is kept"));
}

TEST_F(StoredNumbersTest, ListsBeyondTheBoardAndRatesBeyondReasonAreCut) {
    ExploreData stored;
    // The lists are longer than the board and bench, and reading shortens them to the slot counts
    // instead of refusing them. The equipment lists are cut to the same sizes as the roles they go
    // with.
    stored.BattleData->PlayerRoles.assign(40, "Role_A");
    stored.BattleData->KeepRoles.assign(12, "Role_B");
    stored.BattleData->PlayerRoleEquipments = std::vector<BattleData::StringArray>(40, {"Eq"});
    stored.BattleData->KeepRoleEquipments = std::vector<BattleData::StringArray>(9, {"Eq"});
    stored.BattleData->GoldRate = 1e30f;
    // These two sit in ExploreData itself, outside BattleData, and are held to 0 and MaxCount as
    // well.
    stored.income = INT_MAX;
    stored.interest = -4;
    const ExploreData read = ReadBack(stored);
    EXPECT_EQ(read.BattleData->PlayerRoles.size(), BattleData::PlayerRoleSlots);
    EXPECT_EQ(read.BattleData->PlayerRoles.back(), "Role_A");
    EXPECT_EQ(read.BattleData->KeepRoles.size(), BattleData::KeepRoleSlots);
    EXPECT_EQ(read.BattleData->PlayerRoleEquipments->size(), BattleData::PlayerRoleSlots);
    EXPECT_EQ(read.BattleData->KeepRoleEquipments->size(), BattleData::KeepRoleSlots);
    EXPECT_EQ(read.BattleData->GoldRate, BattleData::MaxGoldRate);
    EXPECT_EQ(read.income, BattleData::MaxCount);
    EXPECT_EQ(read.interest, 0);

    // NaN compares false with every number, so an ordinary range comparison does not catch it. It
    // is read as 0, not as the upper limit.
    stored.BattleData->GoldRate = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(ReadBack(stored).BattleData->GoldRate, 0.0f);
}

// The sums themselves, on counters a caller set past any stored range.
class RunSumsTest : public RunStatsFixture {};

TEST_F(RunSumsTest, LifeCoinsAndExperienceStopAtTheIntLimit) {
    stats().SetHp(INT_MIN + 1);
    // INT_MIN + 1 less INT_MAX lies far below the int range. The result must be the floor of 0,
    // not a wrapped positive number.
    mode->LoseHp(INT_MAX);
    EXPECT_EQ(stats().GetHp(), 0);
    stats().SetHp(INT_MAX - 1);
    stats().SetMaxHp(INT_MAX);
    stats().SetTempMaxHP(INT_MAX);
    // Two sums overflow here: the ceiling, made of the maximum and its temporary part, and the
    // life gained. Both have to stop at INT_MAX for this result.
    mode->GainHp(INT_MAX);
    EXPECT_EQ(stats().GetHp(), INT_MAX);
    mode->GainMaxHp(INT_MAX);
    EXPECT_EQ(stats().GetMaxHp(), INT_MAX);
    mode->GainTempMaxHp(INT_MAX);
    EXPECT_EQ(stats().GetTempMaxHP(), INT_MAX);

    stats().SetGold(INT_MIN);
    mode->SpendCoin(INT_MAX);
    EXPECT_EQ(stats().GetCoin(), 0);
    // -1 + INT_MAX still fits an int, so here the purse limit decides the result.
    stats().SetGold(-1);
    mode->GainCoin(INT_MAX);
    EXPECT_EQ(stats().GetCoin(), GlobalCfg::MaxCoin);

    stats().SetExp(INT_MAX - 2);
    // The level is still below the top, so the gain is accepted however high the total already is.
    // The total stops at INT_MAX.
    EXPECT_TRUE(mode->TryAddExp(INT_MAX));
    EXPECT_EQ(stats().GetExp(), INT_MAX);

    // The permanent and the temporary income are each at the limit, so their sum must stop there
    // too.
    stats().SetBaseIncome(INT_MAX);
    stats().SetTempBattleBaseIncome(INT_MAX);
    EXPECT_EQ(mode->GetBaseIncome(), INT_MAX);
    // The wave counter has no room for one more, so a further result leaves it where it is instead
    // of wrapping to a negative wave.
    stats().SetWave(INT_MAX);
    mode->ApplyRoundResult(false, INT_MAX);
    EXPECT_EQ(stats().GetWave(), INT_MAX);
}

}  // namespace
}  // namespace quillfen::test
