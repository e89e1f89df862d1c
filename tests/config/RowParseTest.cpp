/*
 * Checks how one text line of a config table becomes a typed row. Line builds a line of cells
 * joined by '|', with "0" in the places a test does not name, and ParseRow parses it into a fresh
 * row, letting a ConfigError through to the caller. With these the tests pin least cell counts,
 * blank cells, optional records, lists, and which columns are strict (bad text is an error) or
 * lenient (bad text reads as 0). Two tests go through the registry instead, and one of them loads
 * whole tables by name, where a bad cell shows as a null result and not as an exception.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/BattleItemCfg.h"
#include "config/BuffCfg.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "config/ConfigRowTypes.h"
#include "config/DialogResultCfg.h"
#include "config/ExploreDialogChoice.h"
#include "config/FateCfg.h"
#include "config/FightGroupCfg.h"
#include "config/NewerRewardCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleCfg.h"
#include "config/ShopCfg.h"
#include "config/SkillCfg.h"
#include "config/TalentCfg.h"
#include "config/TextCfg.h"
#include "config/TraderInfoCfg.h"
#include "core/ConfigError.h"
#include "core/ConfigParse.h"
#include "core/ConfigRowRegistry.h"
#include "core/ConfigTables.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/TableLeastCells.h"

namespace quillfen {
namespace {

// A line of `count` cells, all "0" except the given ones.
std::string Line(int count, const std::map<int, std::string>& cells) {
    // Cell indexes are zero-based, and an index at or past `count` is dropped silently, so a test
    // must pass a count larger than its highest index. Line(3, {{1, "x"}}) gives "0|x|0".
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += '|';
        }
        const auto found = cells.find(i);
        line += found != cells.end() ? found->second : "0";
    }
    return line;
}

// T needs a default constructor. Members that Parse leaves alone keep their defaults, which is
// what the has_value checks below look at.
template <class T>
T ParseRow(const std::string& line) {
    T row;
    row.Parse(line);
    return row;
}

TEST(ConfigRows, EveryTableNeedsItsLeastCells) {
    // Find looks names up in the registry, so the row types are registered first; doing it here
    // lets the test run on its own.
    ConfigRowTypes::RegisterAll();
    ASSERT_EQ(ConfigRowTypes::Names().size(), 34u);
    for (std::string_view name : ConfigRowTypes::Names()) {
        const ConfigTableKind* kind = ConfigRowRegistry::Find(name);
        ASSERT_NE(kind, nullptr) << name;
        // at() throws for a name without an entry, so a table added to the catalogue fails here
        // until its least count is recorded too.
        const int cells = static_cast<int>(test::TableLeastCells().at(std::string(name)));
        EXPECT_NO_THROW(kind->make()->Parse(Line(cells, {}))) << name;
        EXPECT_NO_THROW(kind->make()->Parse(Line(cells + 30, {}))) << name << " ignores extra cells";
        // One cell below the least count must throw. Together with the exact count passing above,
        // this fixes the limit from both sides.
        EXPECT_THROW(kind->make()->Parse(Line(cells - 1, {})), ConfigError) << name;
    }
}

TEST(ConfigRows, KeyingFollowsTheCatalogue) {
    EXPECT_TRUE(RoleCfg::HasKey);
    EXPECT_FALSE(PlayerExpCfg::HasKey);
    const auto row = ParseRow<NewerRewardCfg>("label|2|12|Sword_1");
    // The first cell, "label", lands in name and id stays empty: this row takes no key from its
    // line.
    EXPECT_TRUE(row.id.empty());
    EXPECT_EQ(row.name, "label");
    EXPECT_EQ(row.type, BattleItemType::Equipment);
}

// Modifiers sit in cells 6 to 11 as three pairs of id and value. Here the pairs are (1, 100),
// blank and (4, 2.5): the blank one is skipped, so the third pair becomes element 1. The "0" cells
// from 12 on add nothing, as they lie outside the range.
TEST(ConfigRows, RoleGrowthModifiersSkipBlankGroups) {
    const auto role = ParseRow<RoleCfg>(Line(36, {{0, "A_1"},
                                                  {6, "1"},
                                                  {7, "100"},
                                                  {8, ""},
                                                  {9, ""},
                                                  {10, "4"},
                                                  {11, "2.5"},
                                                  {30, ""},
                                                  {33, "f1"},
                                                  {34, ""},
                                                  {35, ""}}));
    ASSERT_TRUE(role.properties.has_value());
    ASSERT_EQ(role.properties->size(), 2u);
    EXPECT_EQ((*role.properties)[0].propertyId, 1);
    EXPECT_EQ((*role.properties)[0].value, 100.0f);
    EXPECT_EQ((*role.properties)[1].propertyId, 4);
    EXPECT_EQ((*role.properties)[1].value, 2.5f);
    EXPECT_TRUE(role.canBlink);  // an empty flag cell is true
    // Cells 33 to 35 hold "f1", "", "": trailing blanks are dropped from a run of cells.
    EXPECT_EQ(role.fateIds, (std::vector<std::string>{"f1"}));

    const auto bare = ParseRow<RoleCfg>(
        Line(36, {{6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}, {11, ""}, {33, ""}, {34, "f2"}, {35, ""}}));
    // With all six cells blank the list itself is absent, not present and empty.
    EXPECT_FALSE(bare.properties.has_value());
    // A blank before a filled cell is kept, so "", "f2", "" gives two entries and "f2" stays at
    // index 1.
    EXPECT_EQ(bare.fateIds, (std::vector<std::string>{"", "f2"}));
}

// Cells 13 and 14 form one record of id and value. Text that is no number reads as 0, and so does
// a blank cell, but one filled cell is enough for the record to exist.
TEST(ConfigRows, ModifierCellsAreLenient) {
    const auto buff = ParseRow<BuffCfg>(Line(15, {{13, "abc"}, {14, "15"}}));
    ASSERT_TRUE(buff.properties.has_value());
    EXPECT_EQ(buff.properties->propertyId, 0);
    EXPECT_EQ(buff.properties->value, 15.0f);
    const auto critical = ParseRow<BuffCfg>(Line(15, {{13, "45"}, {14, ""}}));
    EXPECT_EQ(critical.properties->propertyId, 45);
    EXPECT_EQ(critical.properties->value, 0.0f);
}

// A record is read only if the line reaches its last cell. Properties need cell 14 and the
// observer needs cell 20, so 13 cells give neither, 20 cells give just the properties, and 21
// cells give both.
TEST(ConfigRows, BuffRecordsNeedTheirWholeRange) {
    const auto plain = ParseRow<BuffCfg>(Line(13, {}));
    EXPECT_FALSE(plain.properties.has_value());
    EXPECT_FALSE(plain.observer.has_value());
    const auto shortObserver = ParseRow<BuffCfg>(Line(20, {{15, "20001"}}));
    EXPECT_TRUE(shortObserver.properties.has_value());
    EXPECT_FALSE(shortObserver.observer.has_value());  // stops before cell 20

    const auto observer = ParseRow<BuffCfg>(
        Line(21, {{15, "20001"}, {16, "1"}, {17, "3"}, {18, "Hit"}, {19, "10,0.5"}, {20, "Prefab/VFX/A,"}}));
    ASSERT_TRUE(observer.observer.has_value());
    EXPECT_EQ(observer.observer->observerType, ObserverType::Critical);
    EXPECT_EQ(observer.observer->observerSource, ObserverSource::Ally);
    EXPECT_EQ(observer.observer->targetType, TargetType::Target);
    EXPECT_EQ(observer.observer->triggerSound, "Hit");
    EXPECT_EQ(observer.observer->floatParams, (std::vector<float>{10.0f, 0.5f}));
    // A trailing comma counts as a separator, so "Prefab/VFX/A," yields a second, empty string.
    EXPECT_EQ(observer.observer->stringParams, (std::vector<std::string>{"Prefab/VFX/A", ""}));

    // A cell of spaces counts as blank, so these six cells are a blank record and the strict
    // columns in it are never tested.
    const auto blank = ParseRow<BuffCfg>(Line(21, {{15, " "}, {16, ""}, {17, ""}, {18, ""}, {19, ""}, {20, ""}}));
    EXPECT_FALSE(blank.observer.has_value());
    // Once one cell is filled the record is parsed as a whole, and the blank cell 16 is then an
    // error in a strict column.
    EXPECT_THROW(ParseRow<BuffCfg>(Line(21, {{15, "20002"}, {16, ""}})), ConfigError);
}

// Steps take three cells each from 7 to 15: type, required count, param. The middle step is blank
// and skipped, so element 1 comes from cells 13 to 15. Its param "0,2" stays one string and is not
// split at the comma.
TEST(ConfigRows, FateStepsAndTheirStrictType) {
    // Cells 7 to 12 would fill two steps here, yet the list is absent because the range is not
    // complete.
    const auto cut = ParseRow<FateCfg>(Line(13, {}));
    EXPECT_FALSE(cut.effects.has_value());  // the line does not reach cell 15
    const auto fate = ParseRow<FateCfg>(
        Line(16, {{7, "0"}, {8, "2"}, {9, "B1"}, {10, ""}, {11, ""}, {12, ""}, {13, "4"}, {14, "6"}, {15, "0,2"}}));
    ASSERT_TRUE(fate.effects.has_value());
    ASSERT_EQ(fate.effects->size(), 2u);
    EXPECT_EQ((*fate.effects)[1].effectType, FateEffectType::MaigcEffect);
    EXPECT_EQ((*fate.effects)[1].requiredCount, 6);
    EXPECT_EQ((*fate.effects)[1].param, "0,2");
    // The count is filled and the type is blank, so the step is not skipped and its strict type
    // throws.
    EXPECT_THROW(ParseRow<FateCfg>(Line(16, {{7, ""}, {8, "2"}})), ConfigError);
}

// Pools take three cells each from 17 to 25: kind, weight, group ids. The kind is strict, while a
// blank weight reads as 0 and a blank id cell as an empty list. Cell 26 after them is a column of
// its own.
TEST(ConfigRows, ChapterPools) {
    const auto chapter = ParseRow<ChapterCfg>(Line(27, {{17, "0"},
                                                        {18, "3"},
                                                        {19, ""},
                                                        {20, "2"},
                                                        {21, "1"},
                                                        {22, "g1,g2"},
                                                        {23, ""},
                                                        {24, ""},
                                                        {25, ""},
                                                        {26, "W1"}}));
    ASSERT_TRUE(chapter.pools.has_value());
    ASSERT_EQ(chapter.pools->size(), 2u);
    EXPECT_EQ((*chapter.pools)[0].kind, ExploreEventTypes::Fight);
    EXPECT_TRUE((*chapter.pools)[0].eventGroupIds.empty());
    EXPECT_EQ((*chapter.pools)[1].kind, ExploreEventTypes::Dialog);
    EXPECT_EQ((*chapter.pools)[1].eventGroupIds, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(chapter.waveCfgId, "W1");

    const auto trader = ParseRow<ChapterCfg>(
        Line(27, {{17, "1"}, {18, ""}, {19, ""}, {20, ""}, {21, ""}, {22, ""}, {23, ""}, {24, ""}, {25, ""}}));
    // The kind alone keeps the pool alive; its blank weight becomes 0.
    ASSERT_EQ(trader.pools->size(), 1u);
    EXPECT_EQ((*trader.pools)[0].kind, ExploreEventTypes::Trader);
    EXPECT_EQ((*trader.pools)[0].weight, 0);
    EXPECT_THROW(ParseRow<ChapterCfg>(Line(27, {{17, "a"}, {18, "1"}})), ConfigError);

    EXPECT_FALSE(ParseRow<ChapterInfoCfg>(Line(12, {})).rewardConditions.has_value());
    // Conditions are pairs in cells 7 to 12, so the line needs 13 cells. The pairs are (0, blank),
    // (1, 80) and a blank one that is skipped.
    const auto info = ParseRow<ChapterInfoCfg>(Line(13, {{7, "0"}, {8, ""}, {9, "1"}, {10, "80"}, {11, ""}, {12, ""}}));
    ASSERT_EQ(info.rewardConditions->size(), 2u);
    EXPECT_EQ((*info.rewardConditions)[1].conditionType, ChapterRewardConditionType::HpLargerThan);
    EXPECT_EQ((*info.rewardConditions)[1].intParams, (std::vector<std::int32_t>{80}));
}

// The bounds passed to ParseRecords are inclusive cell indexes: 1 to 4 covers "r1", "", " " and
// "r4 ".
TEST(ConfigRows, DialogChoicesAreTheFilledOptionCells) {
    const std::vector<std::string_view> cells{"d1", "r1", "", " ", "r4 "};
    std::optional<std::vector<ExploreDialogChoice>> choices;
    ConfigParse::ParseRecords(cells, 1, 4, ExploreDialogChoice::Width, choices);
    ASSERT_TRUE(choices.has_value());
    ASSERT_EQ(choices->size(), 2u) << "an empty or blank option cell is no choice";
    EXPECT_EQ((*choices)[0].resultId, "r1");
    EXPECT_EQ((*choices)[1].resultId, "r4 ") << "the id as written";
    EXPECT_FALSE(ConfigParse::ParseRecord<ExploreDialogChoice>(cells, 3, 3, ExploreDialogChoice::Width).has_value());
    // Uses the filled `choices` from above on purpose: a range of blank cells must clear what the
    // optional held before.
    ConfigParse::ParseRecords(cells, 2, 3, ExploreDialogChoice::Width, choices);
    EXPECT_FALSE(choices.has_value());
}

// One table line and whether loading the table with it should succeed.
struct StrictCase {
    const char* table;
    std::string line;
    bool loads;
};

// Runs strict and lenient columns through the real load. A strict number accepts spaces around it
// (" 1 ") but refuses a blank, a word, or "1.0" where a whole number is needed.
TEST(ConfigRows, StrictColumnsEndTheLoad) {
    test::ScopedConfigTables tables;
    test::LogCapture logs;
    ConfigRowTypes::RegisterAll();
    const StrictCase cases[] = {
        {"ShopCfg", Line(16, {{8, "2"}}), true},
        {"ShopCfg", Line(16, {{8, "two"}}), false},
        {"ShopCfg", Line(16, {{9, ""}}), false},
        {"BattleItemCfg", Line(9, {{1, "x"}}), false},
        {"NewerRewardCfg", Line(4, {{2, "1.0"}}), false},
        {"DialogResultCfg", Line(6, {{1, "7"}}), true},
        {"DialogResultCfg", Line(6, {{1, ""}}), false},
        {"TraderInfoCfg", Line(8, {{1, " 1 "}}), true},
        {"TalentCfg", Line(13, {{9, "a"}}), false},
        {"TalentCfg", Line(13, {{11, ""}}), false},
        {"ItemCfg", Line(6, {{4, "x"}}), false},
        {"HonorCfg", Line(9, {{3, "x"}, {6, ""}}), true},  // every honor column is lenient
        {"SkillCfg", Line(15, {{7, "x"}, {8, "y"}, {13, "z"}}), true},
    };
    for (const StrictCase& c : cases) {
        // Several cases share a table name, so the tables are cleared first to keep one case's
        // rows out of the next.
        ConfigTables::Clear();
        tables.Set(c.table, c.line);
        EXPECT_EQ(ConfigTables::LoadByName(c.table) != nullptr, c.loads) << c.table << ": " << c.line;
    }
}

// Covers lists spread over neighbouring cells (coinRange, group) and lists inside one cell split
// at commas (priceFactorRange, intParams).
TEST(ConfigRows, ListsAndColumnRanges) {
    const auto group = ParseRow<FightGroupCfg>(Line(7, {{4, "10"}, {5, "20"}, {6, "g1,g2"}}));
    EXPECT_EQ(group.coinRange, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(ParseRow<FightGroupCfg>(Line(7, {{4, "10"}, {5, ""}})).coinRange, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(ParseRow<TraderInfoCfg>(Line(8, {{6, "g1"}, {7, ""}})).group, (std::vector<std::string>{"g1"}));
    EXPECT_EQ(ParseRow<TraderInfoCfg>(Line(8, {{6, ""}, {7, "g2"}})).group, (std::vector<std::string>{"", "g2"}));
    EXPECT_FALSE(ParseRow<TraderInfoCfg>(Line(8, {{6, ""}, {7, ""}})).group.has_value());
    EXPECT_EQ(ParseRow<TraderInfoCfg>(Line(8, {{5, "0.8,1.2"}})).priceFactorRange, (std::vector<float>{0.8f, 1.2f}));
    const auto result = ParseRow<DialogResultCfg>(Line(6, {{1, "1"}, {4, "5,x"}, {5, ""}}));
    EXPECT_EQ(result.type, DialogResTypes::Coin);
    // A bad item in a lenient list becomes 0 and keeps its place, so "5,x" has two items.
    EXPECT_EQ(result.intParams, (std::vector<std::int32_t>{5, 0}));
    EXPECT_TRUE(result.idParams.empty());
}

// Text cells are neither trimmed nor unescaped: the leading space, the two characters backslash
// and n, and the carriage return at the line's end are all kept.
TEST(ConfigRows, TextsStayAsWritten) {
    const auto text = ParseRow<TextCfg>("UI_Key|中文| English\\n|Русский|Tiếng\r");
    EXPECT_EQ(text.id, "UI_Key");
    EXPECT_EQ(text.en, " English\\n");
    EXPECT_EQ(text.vietnamese, "Tiếng\r");
    const auto skill = ParseRow<SkillCfg>(Line(15, {{13, "4"}, {14, ""}}));
    EXPECT_EQ(skill.damageType, 4);
    EXPECT_EQ(skill.params, "");
}

}  // namespace
}  // namespace quillfen
