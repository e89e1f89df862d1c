/*
 * Checks how the record of a run goes to XML and back, and how the run's counters are copied out
 * of it and into it again. The helpers turn a record into one string, a string into a record, and
 * a string into the list of its element names, so the tests can compare whole documents as well as
 * single members. Damaged input is part of the contract: a bad value costs its own member and
 * leaves a log entry, while the rest still loads. Constructing a record draws a random number, so
 * the tests put a random source in place before they build one.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "battle/world/BattleData.h"
#include "battle/world/RunStats.h"
#include "support/LogCapture.h"
#include "support/ScopedRandom.h"

namespace quillfen {
namespace {

// Writes the record under a BattleData root, the name the two readers below look up. Raw format
// adds no indentation or line breaks, so two records can be compared by comparing their strings.
std::string ToXml(const BattleData& data) {
    pugi::xml_document doc;
    data.WriteXml(doc.append_child("BattleData"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

// EXPECT_TRUE does not stop the function: if the text fails to parse, the test is marked as failed
// and reading still goes on with whatever node is found.
BattleData FromXml(const std::string& xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    BattleData data;
    data.ReadXml(doc.child("BattleData"));
    return data;
}

// Gives the names in document order and keeps repeats, so a comparison with a fixed list catches a
// member that is missing, doubled or moved.
std::vector<std::string> ChildNames(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::vector<std::string> names;
    for (const auto& child : doc.child("BattleData").children()) names.emplace_back(child.name());
    return names;
}

// A fresh record draws its enemy seed from the shared random; each test draws from its own.
struct OwnRandom {
    // Declare this before the record in a test: the draw happens in the record's constructor, and
    // a guard declared after it would come too late.
    test::ScopedRandom random{std::make_unique<engine::XorShift128>(0)};
};

TEST(BattleData, FreshRecordHoldsTheRunStartValues) {
    // The script holds the single value 1234, which has to arrive unchanged as EnemyRandomSeed
    // below.
    test::ScopedRandom random(std::make_unique<engine::ScriptedRandom>(std::vector<std::uint32_t>{1234}));
    const BattleData data;
    EXPECT_EQ(data.Hp, 30);
    EXPECT_EQ(data.MaxHp, 30);
    EXPECT_EQ(data.Gold, 1);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.Wave, 1);
    EXPECT_EQ(data.Population, 1);
    EXPECT_EQ(data.MaxInterestIncome, 5);
    EXPECT_FLOAT_EQ(data.GoldRate, 0.1f);
    // The position in the list is the cell, so a fresh record has 32 empty names here and not an
    // empty list.
    EXPECT_EQ(data.PlayerRoles, std::vector<std::string>(32));
    EXPECT_EQ(data.KeepRoles, std::vector<std::string>(8));
    EXPECT_FALSE(data.Shops.has_value());
    EXPECT_EQ(data.EnemyRandomSeed, 1234);
    EXPECT_EQ(data.ExpLevels.size(), 11u);
    // Looked up by level: the entry for level 4 is 9. at() throws when the key is missing, so a
    // lost entry fails the test and is not added silently.
    EXPECT_EQ(data.ExpLevels.at(4), 9);
}

TEST(BattleData, SavedMembersComeInTheFixedOrderAndNoneAreLeftOut) {
    const OwnRandom random;
    BattleData data;
    // Shops holds a value here, so its element is expected. The five other optional lists are
    // still unset and must write no element at all.
    data.Shops = std::vector<std::string>{"a", "", "c", "", ""};
    const std::vector<std::string> expected = {"SceneId",
                                               "GoldRate",
                                               "Hp",
                                               "Gold",
                                               "Exp",
                                               "Level",
                                               "Wave",
                                               "BaseInterest",
                                               "BaseIncome",
                                               "MaxInterestIncome",
                                               "MaxHp",
                                               "Population",
                                               "WinCount",
                                               "LoseCount",
                                               "AllWinCount",
                                               "AllLoseCount",
                                               "Shops",
                                               "PlayerRoles",
                                               "KeepRoles",
                                               "UnlockedSlot",
                                               "Locked",
                                               "ShopRandomSeed",
                                               "EnemyRandomSeed",
                                               "NeedShowAD",
                                               "LastWin",
                                               "CallupCost",
                                               "CallupCostAdd",
                                               "CallupWave",
                                               "NewerHelpTimes",
                                               "NewerLosingStreak"};
    // Thirty names. Plain members are written even while they hold their start value, and the
    // level tables do not appear.
    EXPECT_EQ(ChildNames(ToXml(data)), expected);

    data.EquipShops = std::vector<std::string>{"E1"};
    // An empty list is not the same as an unset one: it holds a value, so its element is written.
    // KeepRoleEquipments below checks the same for a list of lists.
    data.BackpackEquipments = std::vector<std::string>{};
    data.PlayerRoleEquipments = std::vector<std::vector<std::string>>{{"E1"}, {}};
    data.KeepRoleEquipments = std::vector<std::vector<std::string>>{};
    data.Honors = std::vector<std::string>{"H"};
    const std::vector<std::string> full = {"SceneId",
                                           "GoldRate",
                                           "EquipShops",
                                           "Hp",
                                           "Gold",
                                           "Exp",
                                           "Level",
                                           "Wave",
                                           "BaseInterest",
                                           "BaseIncome",
                                           "MaxInterestIncome",
                                           "MaxHp",
                                           "Population",
                                           "WinCount",
                                           "LoseCount",
                                           "AllWinCount",
                                           "AllLoseCount",
                                           "Shops",
                                           "PlayerRoles",
                                           "KeepRoles",
                                           "UnlockedSlot",
                                           "BackpackEquipments",
                                           "PlayerRoleEquipments",
                                           "KeepRoleEquipments",
                                           "Locked",
                                           "ShopRandomSeed",
                                           "EnemyRandomSeed",
                                           "NeedShowAD",
                                           "LastWin",
                                           "CallupCost",
                                           "CallupCostAdd",
                                           "CallupWave",
                                           "Honors",
                                           "NewerHelpTimes",
                                           "NewerLosingStreak"};
    // The five optional lists bring the count from 30 to 35, and each one takes its fixed place
    // between the others, not the end of the record.
    EXPECT_EQ(ChildNames(ToXml(data)), full);
}

TEST(BattleData, RoundTripKeepsEveryMemberAndTheCellPositions) {
    const OwnRandom random;
    BattleData data;
    data.SceneId = 7;
    data.GoldRate = 0.3f;
    data.EquipShops = std::vector<std::string>{"E1", "", "E3"};
    data.Hp = 12;
    data.Gold = 44;
    data.Exp = 21;
    data.Level = 5;
    data.Wave = 9;
    data.BaseInterest = 10;
    data.BaseIncome = 2;
    data.MaxInterestIncome = 6;
    data.MaxHp = 35;
    data.Population = 5;
    data.WinCount = 1;
    data.LoseCount = 2;
    data.AllWinCount = 6;
    data.AllLoseCount = 3;
    data.Shops = std::vector<std::string>{"R_1", "", "", "R_2", ""};
    data.PlayerRoles[0] = "Knight_1";
    data.PlayerRoles[5] = "Archer_2";
    data.KeepRoles[7] = "Mage_1";
    data.UnlockedSlot = 3;
    data.BackpackEquipments = std::vector<std::string>{"E9"};
    data.PlayerRoleEquipments = std::vector<std::vector<std::string>>{{"E1", "E2"}, {}, {"E3"}};
    data.KeepRoleEquipments = std::vector<std::vector<std::string>>{{}, {"E4"}};
    data.Locked = true;
    // The seeds are signed and use the full width of an int: one is negative, the other is one
    // below the largest 32-bit value.
    data.ShopRandomSeed = -5;
    data.EnemyRandomSeed = 2147483646;
    data.NeedShowAD = true;
    data.LastWin = true;
    data.CallupCost = 4;
    data.CallupCostAdd = 1;
    data.CallupWave = -1;
    data.Honors = std::vector<std::string>{"H1", "H2"};
    data.NewerHelpTimes = 1;
    data.NewerLosingStreak = 3;
    // Both tables are changed so that the checks at the end can tell built-in content from content
    // that came through the XML.
    data.ExpLevels.clear();
    data.WinGolds = {{0, 99}};

    const BattleData back = FromXml(ToXml(data));
    // Comparing the second writing with the first covers the written members in one go: a value
    // the reader dropped would come back as its start value and change the string.
    EXPECT_EQ(ToXml(back), ToXml(data));
    EXPECT_EQ(back.PlayerRoles.size(), 32u);
    EXPECT_EQ(back.PlayerRoles[5], "Archer_2");
    EXPECT_EQ(back.PlayerRoles[1], "");
    EXPECT_EQ(back.KeepRoles[7], "Mage_1");
    ASSERT_TRUE(back.PlayerRoleEquipments);
    // The empty inner list keeps its place. Were it dropped, the E3 of cell 2 would move to cell
    // 1.
    EXPECT_TRUE((*back.PlayerRoleEquipments)[1].empty());
    EXPECT_FLOAT_EQ(back.GoldRate, 0.3f);
    // The level tables are never saved: a loaded record has the built-in ones.
    EXPECT_EQ(back.ExpLevels.size(), 11u);
    EXPECT_EQ(back.WinGolds.count(0), 0u);
}

TEST(BattleData, HostileRecordLoadsWhatIsSoundAndLogsTheRest) {
    const OwnRandom random;
    test::LogCapture logs;
    // Each element tests one kind of damage: text for a number, a number too large for an int, a
    // word that is no boolean, text for a float, and an unknown name. Level and Wave are sound and
    // stand between the bad ones, which shows that reading goes on after an error.
    std::string xml =
        "<BattleData><Hp>abc</Hp><Gold>99999999999</Gold><Level>4</Level><Locked>maybe</Locked>"
        "<GoldRate>nan-ish</GoldRate><Bogus>1</Bogus><Wave>3</Wave><PlayerRoles><string>A_1</string>"
        "<string xsi:nil=\"true\"/></PlayerRoles><KeepRoles>";
    // 5000 entries are more than the reader accepts. The list is then refused as a whole, not cut
    // to length, and the eight empty cells of a fresh record stay.
    for (int i = 0; i < 5000; ++i) xml += "<string>X</string>";
    xml += "</KeepRoles></BattleData>";
    const BattleData data = FromXml(xml);
    // A value that cannot be read leaves the start value in place, so Hp is 30 and not 0.
    EXPECT_EQ(data.Hp, 30);
    EXPECT_EQ(data.Gold, 1);
    EXPECT_EQ(data.Level, 4);
    EXPECT_EQ(data.Wave, 3);
    EXPECT_FALSE(data.Locked);
    EXPECT_FLOAT_EQ(data.GoldRate, 0.1f);
    // A saved array keeps its own length, also a short one; the caller checks it against the cells.
    EXPECT_EQ(data.PlayerRoles, (std::vector<std::string>{"A_1", ""}));
    EXPECT_EQ(data.KeepRoles, std::vector<std::string>(8));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Hp"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Gold"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "KeepRoles"));
    // An unknown element is logged as information, not as a warning like the damaged values above.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Bogus"));
}

TEST(RunStats, MirrorsThirteenCountersAndZeroesTheBonuses) {
    const OwnRandom random;
    RunStats stats;
    EXPECT_EQ(stats.GetHp(), 0);
    EXPECT_EQ(stats.GetCoin(), 0);

    BattleData data;
    data.UnlockedSlot = 2;
    // The bonuses are set before the read, so the zeros checked afterwards can come only from
    // ReadFrom.
    stats.SetTempPopulation(3);
    stats.SetTempChapterGemPerc(9);
    stats.ReadFrom(data);
    EXPECT_EQ(stats.GetHp(), 30);
    EXPECT_EQ(stats.GetCoin(), 1);
    EXPECT_EQ(stats.GetLevel(), 1);
    EXPECT_EQ(stats.GetWave(), 1);
    EXPECT_EQ(stats.GetMaxHp(), 30);
    EXPECT_EQ(stats.GetMaxInterestIncome(), 5);
    EXPECT_EQ(stats.GetPopulation(), 1);
    EXPECT_EQ(stats.GetTempPopulation(), 0);
    EXPECT_EQ(stats.GetTempChapterGemPerc(), 0);

    stats.SetGold(17);
    stats.SetAllWinCount(4);
    // The record now differs from the counters. WriteTo must put back the 2 read earlier, yet
    // leave LastWin and PlayerRoles alone, because they are not among its counters.
    data.UnlockedSlot = 0;
    data.LastWin = true;
    data.PlayerRoles[3] = "K_1";
    stats.WriteTo(data);
    EXPECT_EQ(data.Gold, 17);
    EXPECT_EQ(data.AllWinCount, 4);
    EXPECT_EQ(data.UnlockedSlot, 2);
    EXPECT_TRUE(data.LastWin);
    EXPECT_EQ(data.PlayerRoles[3], "K_1");
}

}  // namespace
}  // namespace quillfen
