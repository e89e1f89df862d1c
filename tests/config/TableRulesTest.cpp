/*
 * Checks the rule functions that compute prices, growth, levels and rewards from config rows. Most
 * tests parse hand-written lines into rows, pass the rows or pointers to them to a rule, and
 * compare against a table of cases. The cases concentrate on the edges: halves in rounding, values
 * past either end of a list, empty columns and null rows. The rules do not share one way of
 * rounding: growth and trader prices round halves to even, while home shop prices drop the
 * fraction.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "config/ChapterRewardRules.h"
#include "config/EquipmentShopRules.h"
#include "config/FateRules.h"
#include "config/GlobalCfg.h"
#include "config/HomeShopRules.h"
#include "config/RoleLevelRules.h"
#include "config/TraderRules.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

// Rows are held by unique_ptr, so their addresses stay the same when the vector grows or moves.
template <class T>
std::vector<std::unique_ptr<T>> Rows(const std::vector<std::string>& lines) {
    std::vector<std::unique_ptr<T>> rows;
    for (const std::string& line : lines) {
        rows.push_back(std::make_unique<T>());
        rows.back()->Parse(line);
    }
    return rows;
}

// Gives the rules the raw pointers they take. The pointers borrow, so `rows` must outlive the
// result.
template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& rows) {
    std::vector<T*> pointers;
    for (const auto& row : rows) {
        pointers.push_back(row.get());
    }
    return pointers;
}

struct GrowthCase {
    float value;
    std::int32_t level;
    std::int32_t maxLevel;
    std::int32_t growth;
};

// Growth is value x level / maxLevel. 25 x 1 / 10 = 2.5 gives 2 and 25 x 3 / 10 = 7.5 gives 8, so
// halves go to the even neighbour, for negatives too (-2.5 gives -2). Level 11 of 10 gives 33: the
// level is not capped.
TEST(RoleLevelRules, GrowthRoundsHalfToEvenWithoutCap) {
    const GrowthCase cases[] = {
        {30, 1, 10, 3}, {30, 5, 10, 15}, {30, 11, 10, 33}, {25, 1, 10, 2},   {25, 3, 10, 8},
        {25, 0, 10, 0}, {30, 3, 10, 9},  {30, 0, 10, 0},   {-25, 1, 10, -2},
    };
    for (const GrowthCase& c : cases) {
        EXPECT_EQ(RoleLevelRules::LevelGrowth(c.value, c.level, c.maxLevel), c.growth)
            << c.value << " x " << c.level << " / " << c.maxLevel;
    }
}

TEST(RoleLevelRules, NoMaxLevelOrUpgradeRowGivesNoGrowth) {
    test::LogCapture logs;
    EXPECT_EQ(RoleLevelRules::LevelGrowth(30.0f, 3, 0), 0);
    // The cast picks the overload that takes an upgrade row; a bare nullptr would not show which
    // one is meant.
    EXPECT_EQ(RoleLevelRules::LevelGrowth(30.0f, 3, static_cast<const RoleUpgradeCfg*>(nullptr)), 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2u);
}

// `rows` is how many of the 20 level rows the rule gets to see, so a case can have fewer rows than
// its maxLevel.
struct RangeCase {
    std::int32_t maxLevel;
    std::size_t rows;
    std::int32_t level;
    bool outOfRange;
    std::int32_t cost;
    std::int32_t cards;
};

TEST(RoleLevelRules, LevelRangeAndPrice) {
    // Row of level L costs 100 x L gems and 10 x L cards.
    std::vector<std::string> lines;
    for (int level = 1; level <= 20; ++level) {
        lines.push_back(std::to_string(level) + "|" + std::to_string(10 * level) + "|" + std::to_string(100 * level));
    }
    const auto all = Rows<RoleLevelCfg>(lines);
    // The valid levels run from 1 to the smaller of maxLevel and the row count. Outside them the
    // cost is 0 but a card count still comes back: with a maximum of 5, levels 6 and 0 both give
    // 60, the row after the maximum, and with 8 rows level 9 gives 80, the last row.
    const RangeCase cases[] = {
        {5, 20, 1, false, 100, 10}, {5, 20, 5, false, 500, 50}, {5, 20, 6, true, 0, 60},
        {10, 8, 8, false, 800, 80}, {10, 8, 9, true, 0, 80},    {5, 20, 0, true, 0, 60},
    };
    for (const RangeCase& c : cases) {
        RoleUpgradeCfg upgrade;
        upgrade.Parse(std::string("Key|1|1|") + std::to_string(c.maxLevel) + "||0");
        std::vector<RoleLevelCfg*> levels = Pointers(all);
        // Shortens the list of pointers only; the rows stay owned by `all`. A count above 20 would
        // append null pointers.
        levels.resize(c.rows);
        EXPECT_EQ(RoleLevelRules::IsLevelOutOfRange(c.level, levels.size(), &upgrade), c.outOfRange) << c.level;
        EXPECT_EQ(RoleLevelRules::UpgradeCost(levels, &upgrade, c.level), c.cost) << c.level;
        EXPECT_EQ(RoleLevelRules::UpgradeCardCount(levels, &upgrade, c.level), c.cards) << c.level;
    }
    test::LogCapture logs;
    EXPECT_TRUE(RoleLevelRules::IsLevelOutOfRange(1, 20, nullptr));
}

// The steps need 2, 4 and 6 members. The result is a zero-based index, so 3 members give 0, 9
// members give 2, and 1 member gives -1. A fate without steps also gives -1.
TEST(FateRules, OnlyTheHighestReachedStepCounts) {
    FateCfg fate;
    fate.Parse("F|i|n|d|t|g|c|0|2|B|0|4|B|0|6|B");
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, -1}, {2, 0}, {3, 0}, {4, 1}, {6, 2}, {9, 2}};
    for (const auto& [members, step] : cases) {
        EXPECT_EQ(FateRules::ReachedStep(fate, members), step) << members;
    }
    FateCfg bare;
    bare.Parse("F|i|n|d|t|g|c");
    EXPECT_EQ(FateRules::ReachedStep(bare, 5), -1);
}

// Builds a full equipment line in which the shop flag (cell 11), least level (cell 14) and weight
// (cell 15) vary.
std::unique_ptr<EquipmentCfg> Equipment(const std::string& id, bool inShop, int minLevel, float weight) {
    auto row = std::make_unique<EquipmentCfg>();
    row->Parse(id + "|0|n|d|i|1|c|||0|0|" + (inShop ? "1" : "0") + "|5|2|" + std::to_string(minLevel) + "|" +
               std::to_string(weight) + "|e|40|1");
    return row;
}

TEST(EquipmentShopRules, PoolAndEligibility) {
    std::vector<std::unique_ptr<EquipmentCfg>> rows;
    rows.push_back(Equipment("A", true, 1, 1));
    rows.push_back(Equipment("B", false, 1, 1));
    rows.push_back(Equipment("C", true, 3, 1));
    const auto pool = EquipmentShopRules::ShopPool(Pointers(rows));
    // B is left out by its flag. C needs level 3, so it joins at exactly 3 and not at 2.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(EquipmentShopRules::Eligible(pool, 2).size(), 1u);
    EXPECT_EQ(EquipmentShopRules::Eligible(pool, 3).size(), 2u);
}

TEST(EquipmentShopRules, TotalWeight) {
    std::vector<std::unique_ptr<EquipmentCfg>> rows;
    rows.push_back(Equipment("A", true, 1, 1));
    rows.push_back(Equipment("B", true, 1, 1));
    rows.push_back(Equipment("C", true, 1, 2));
    const auto eligible = Pointers(rows);
    EXPECT_EQ(EquipmentShopRules::TotalWeight(eligible), 4.0f);
}

// 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4.
TEST(TraderRules, PricesRoundHalfToEven) {
    const struct {
        std::int32_t price;
        float factor;
        std::int32_t selling;
    } cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {5, 2.5f, 12}, {5, 1.5f, 8}, {10, 1.0f, 10}, {10, 0.8f, 8}, {0, 3.0f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TraderRules::SellingPrice(c.price, c.factor), c.selling) << c.price << " x " << c.factor;
    }
}

// The count picks an entry of the price list and is held to its ends: 3 and 9 give the last price,
// -1 the first. 40.9 becomes 40 because the fraction is cut off. An empty list gives 0.
TEST(HomeShopRules, DailyPrice) {
    ShopCfg good;
    good.Parse("G|1|n|d|c|s|i|s|0|2|10,20,40.9|0|0|Pack|s|1");
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 10}, {1, 20}, {2, 40}, {3, 40}, {9, 40}, {-1, 10}};
    for (const auto& [count, price] : cases) {
        EXPECT_EQ(HomeShopRules::DailyPrice(good, count), price) << count;
    }
    ShopCfg single;
    single.Parse("G|1|n|d|c|s|i|s|0|2|12.7|0|0|Pack|s|1");
    EXPECT_EQ(HomeShopRules::DailyPrice(single, 4), 12);
    test::LogCapture logs;
    ShopCfg none;
    none.Parse("G|1|n|d|c|s|i|s|0|2||0|0|Pack|s|1");
    EXPECT_EQ(HomeShopRules::DailyPrice(none, 0), 0);
}

// A float outside the int32 range cannot be converted directly, as that is undefined in C++, so
// the price is held to the nearest limit and NaN gives 0. 2147483520 is the largest float below
// 2^31 and must still pass unchanged.
TEST(HomeShopRules, APricePastTheIntRangeIsTheLargestNeverFree) {
    ShopCfg huge;
    huge.Parse("G|1|n|d|c|s|i|s|0|2|5,3e10|0|0|Pack|s|1");
    EXPECT_EQ(HomeShopRules::DailyPrice(huge, 1), std::numeric_limits<std::int32_t>::max());
    const std::pair<float, std::int32_t> cases[] = {{std::nanf(""), 0},
                                                    {-3e10f, std::numeric_limits<std::int32_t>::min()},
                                                    {2147483520.0f, 2147483520},
                                                    {-7.9f, -7}};
    for (const auto& [price, whole] : cases) EXPECT_EQ(HomeShopRules::WholePrice(price), whole) << price;
}

// Conditions are tested in order, and the result is the index of the last one met before the first
// miss, or -1. This chapter asks for a win, then 80 %, then 50 %. The share is the second field
// over the sum of the last two, and reaching the limit exactly is enough.
TEST(ChapterRewardRules, RewardLevelStopsAtTheFirstUnmetCondition) {
    ChapterInfoCfg chapter;
    chapter.Parse("C|0|1|g|1,2,3|10,20,30|5,6,7|0||1|80|1|50");
    const struct {
        ChapterRunEnd end;
        std::int32_t level;
    } cases[] = {
        {{true, 60, 100, 0}, 0},  // the 80 % test fails: the 50 % test is not reached
        {{true, 80, 90, 10}, 2},  // 80 / (90 + 10)
        {{false, 100, 100, 0}, -1},
        {{true, 50, 100, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChapterRewardRules::RewardLevel(chapter, c.end), c.level);
    }
    ChapterInfoCfg half;
    half.Parse("C|0|1|g|1|1|1|1|50||||");
    EXPECT_EQ(ChapterRewardRules::RewardLevel(half, {false, 50, 100, 0}), 0);  // exactly half is met
    test::LogCapture logs;
    // The sum is 0 here, so there is no share to compare and no condition is met.
    EXPECT_EQ(ChapterRewardRules::RewardLevel(half, {false, 50, 0, 0}), -1);
}

// Pins counts, ends and some full lists, so a change to these constants has to be made here as
// well.
TEST(GlobalCfg, ListConstants) {
    EXPECT_EQ(GlobalCfg::DefaultDeckRoleList().size(), 36u);
    EXPECT_EQ(GlobalCfg::DefaultDeckRoleList().front(), "ThunderCaller_1");
    EXPECT_EQ(GlobalCfg::DefaultDeckRoleList().back(), "Darkelf_1");
    EXPECT_EQ(GlobalCfg::DeckCostMinimumList(), (std::vector<std::int32_t>{8, 8, 8, 6, 3}));
    EXPECT_EQ(GlobalCfg::DeckSlotPriceList().size(), 6u);
    EXPECT_EQ(GlobalCfg::TalentTierThresholdList(), (std::vector<std::int32_t>{0, 5, 10}));
}

}  // namespace
}  // namespace quillfen
