// The role collection: the upgrade range and prices from the level table,
// upgrades paid with cards and gems, and the queue of newly obtained roles.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

class RoleCollectionSystemTest : public ProgressionFixture {
protected:
    RoleCollectionSystemTest() {
        // Ten level rows: cards 1, 2, ... 10 and gems 10, 20, ... 100.
        std::vector<std::string> levels;
        for (int i = 1; i <= 10; ++i)
            levels.push_back(std::to_string(i) + "|" + std::to_string(i) + "|" + std::to_string(i * 10));
        tables.Set("RoleLevelCfg", JoinLines(levels));
        // Short tops out at 4; Long has a maxLevel past the table and tops out at 11.
        tables.Set("RoleUpgradeCfg", "Short|1|1|3||1\nLong|1|0|12||2");
        Start();
    }
    RoleCollectionSystem& Roles() { return lobby->Roles(); }
    RoleLevelRecord& Short() { return *Roles().GetRecord("Short"); }
};

TEST_F(RoleCollectionSystemTest, RangeCardsAndCostFollowTheLevelTable) {
    const struct {
        const char* key;
        int level;
        bool out;
        int cards;
        int cost;
    } cases[] = {
        {"Short", 1, false, 1, 10}, {"Short", 3, false, 3, 30},  // the role's maxLevel can still be left
        {"Short", 4, true, 4, 0},                                // the top: the row at index maxLevel
        {"Short", 0, true, 4, 0},   {"Long", 10, false, 10, 100},
        {"Long", 11, true, 10, 0},  // past the table: its last row
        {"Nobody", 1, true, 0, 0},  // no upgrade row at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.level));
        EXPECT_EQ(Roles().IsLevelOutOfRange(c.key, c.level), c.out);
        EXPECT_EQ(Roles().GetUpgradeCardCount(c.key, c.level), c.cards);
        EXPECT_EQ(Roles().GetUpgradeCost(c.key, c.level), c.cost);
    }
}

TEST_F(RoleCollectionSystemTest, OwnershipAndLevelsComeFromTheRecords) {
    // A starting role has one card; a role not owned at start has an empty record.
    EXPECT_TRUE(Roles().HasRole("Short"));
    EXPECT_FALSE(Roles().HasRole("Long"));
    EXPECT_EQ(Roles().GetRoleLevel("Long"), 1);
    EXPECT_EQ(Roles().GetRoleLevel("Nobody"), 0);
    EXPECT_EQ(Roles().GetRecord("Nobody"), nullptr);
    EXPECT_FALSE(Roles().CanUpgradeRole("Nobody"));
}

TEST_F(RoleCollectionSystemTest, UpgradesPayCardsAndGemsUpToTheTop) {
    lobby->Roles().AddRole("Short", 5);  // 6 cards; 100 gems on a fresh profile
    const struct {
        int gems;
        int level;
        int cards;
        int gemsLeft;
    } steps[] = {
        {100, 2, 5, 90},  // 1 card, 10 gems
        {90, 3, 3, 70},   // 2 cards, 20 gems
        {70, 4, 0, 40},   // exactly the 3 cards left: still owned at level 4
        {40, 4, 0, 40},   // the top: nothing more
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Roles().UpgradeRole("Short"), s.gemsLeft != s.gems);
        EXPECT_EQ(Short().level, s.level);
        EXPECT_EQ(Short().count, s.cards);
        EXPECT_EQ(lobby->Gems(), s.gemsLeft);
    }
    EXPECT_TRUE(Roles().HasRole("Short"));
    EXPECT_EQ(lobby->log, (std::vector<std::string>{"upgrade Short_2", "upgrade Short_3", "upgrade Short_4"}));
}

TEST_F(RoleCollectionSystemTest, AShortUpgradeChangesNothing) {
    Roles().AddRole("Short", 9);  // 10 cards
    Short().level = 3;            // 3 cards, 30 gems
    lobby->Currency().SpendGems(lobby->Gems() - 29);
    EXPECT_TRUE(Roles().CanUpgradeRole("Short"));  // gems are not the test's business
    EXPECT_FALSE(Roles().UpgradeRole("Short"));
    EXPECT_EQ(Short().level, 3);
    EXPECT_EQ(Short().count, 10);
    EXPECT_EQ(lobby->Gems(), 29);

    lobby->Currency().AddGems(100);
    Short().count = 2;
    EXPECT_FALSE(Roles().CanUpgradeRole("Short"));
    EXPECT_FALSE(Roles().UpgradeRole("Short"));
    EXPECT_EQ(Short().level, 3);
    EXPECT_EQ(lobby->Gems(), 129);
    EXPECT_TRUE(lobby->log.empty());
}

TEST_F(RoleCollectionSystemTest, NewRolesAreAnnouncedMostRecentFirst) {
    // The screen is closed: a role never seen opens it at once.
    Roles().AddRole("Fresh", 1);
    EXPECT_EQ(lobby->log, std::vector<std::string>{"new role Fresh"});
    EXPECT_EQ(Roles().PopNewRole(), std::nullopt);

    // The screen stays open after the first of three: its OK shows the third, the second, then closes.
    bool& open = lobby->newRoleScreenOpen;
    Roles().AddRole("A", 1);
    open = true;
    Roles().AddRole("B", 1);
    Roles().AddRole("C", 1);
    EXPECT_EQ(Roles().PopNewRole(), "C");
    EXPECT_EQ(Roles().PopNewRole(), "B");
    EXPECT_EQ(Roles().PopNewRole(), std::nullopt);

    // A waiting role is shown by the next addition of a known role once the screen is closed.
    Roles().AddRole("D", 1);
    open = false;
    Roles().AddRole("Short", 1);
    EXPECT_EQ(lobby->log.back(), "new role D");

    // No cards of a new role: recorded, still not owned, so nothing is announced.
    const std::size_t heard = lobby->log.size();
    Roles().AddRole("Empty", 0);
    EXPECT_EQ(lobby->log.size(), heard);
    EXPECT_FALSE(Roles().HasRole("Empty"));
    EXPECT_EQ(Roles().GetRoleLevel("Empty"), 1);
    EXPECT_EQ(Roles().PopNewRole(), std::nullopt);
}

// Over the shipped role table, where every role has a record from the load on (the roles not owned at
// the start at level 1 with no cards): a role is new when it was not owned before its cards.
class ShippedRoleCollectionTest : public ProgressionFixture {
protected:
    void SetUp() override {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
        for (const char* table : {"RoleUpgradeCfg", "RoleLevelCfg"}) {
            std::ifstream in(std::filesystem::path(source) / "data" / "Config" / (std::string(table) + ".txt"));
            ASSERT_TRUE(in) << table;
            std::stringstream text;
            text << in.rdbuf();
            tables.Set(table, text.str());
        }
        Start();
    }
    RoleCollectionSystem& Roles() { return lobby->Roles(); }
    std::vector<std::string> Announced() const {
        std::vector<std::string> keys;
        for (const std::string& entry : lobby->log)
            if (entry.rfind("new role ", 0) == 0) keys.push_back(entry.substr(9));
        return keys;
    }
};

TEST_F(ShippedRoleCollectionTest, ARoleIsAnnouncedWhenItsFirstCardsMakeItOwned) {
    ASSERT_TRUE(ConfigTables::Get<RoleUpgradeCfg>("Gumiho") &&
                !ConfigTables::Get<RoleUpgradeCfg>("Gumiho")->ownedAtStart);
    ASSERT_TRUE(ConfigTables::Get<RoleUpgradeCfg>("Archer") &&
                ConfigTables::Get<RoleUpgradeCfg>("Archer")->ownedAtStart);
    // The load's records stay as they are: a role not owned at the start waits at level 1 with no cards.
    const auto waiting = Roles().GetRecord("Gumiho");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->level, 1);
    EXPECT_EQ(waiting->count, 0);
    EXPECT_FALSE(Roles().HasRole("Gumiho"));

    const struct {
        const char* name;
        const char* key;
        int count;
        std::vector<std::string> announced;  // all so far
    } steps[] = {
        {"more cards of a starting role", "Archer", 1, {}},
        {"no cards of a role not owned", "Gumiho", 0, {}},
        {"the first card of a role not owned", "Gumiho", 1, {"Gumiho"}},
        {"a second card of the role now owned", "Gumiho", 1, {"Gumiho"}},
        {"the first cards of another", "ThunderCaller", 3, {"Gumiho", "ThunderCaller"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Roles().AddRole(step.key, step.count);
        EXPECT_EQ(Announced(), step.announced);
    }
    EXPECT_TRUE(Roles().HasRole("Gumiho"));
    EXPECT_EQ(Roles().GetRecord("Gumiho")->count, 2);
    EXPECT_EQ(Roles().PopNewRole(), std::nullopt) << "each was shown as it came";
}

}  // namespace
}  // namespace quillfen::test
