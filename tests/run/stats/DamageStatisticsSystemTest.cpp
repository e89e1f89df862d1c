// Damage statistics: totals per non-enemy attacker, largest first.
#include <gtest/gtest.h>

#include "battle/role/RoleEventKeys.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"
#include "run/stats/DamageStatisticsSystem.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

// Feeds the system through the published damage event alone, so no battle has to run. SetUp adds
// the Mage row next to the fixture's default Hero row.
class DamageStatisticsSystemTest : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        RoleRowBuilder mage;
        mage.id = "Mage";
        AddRoleRow(mage);
        stats.Init();
    }
    void TearDown() override {
        stats.Destroy();
        RoleFixture::TearDown();
    }
    std::shared_ptr<RoleEntity> Attacker(Camp camp, const std::string& row = "Hero") {
        auto role = MakeRole(row);
        role->SetCamp(camp);
        return role;
    }
    // The attacker and the amount are all the event carries; the totals below are built from these
    // calls alone.
    static void Damage(const std::shared_ptr<RoleEntity>& attacker, float amount) {
        EventCenter::Instance().Publish(RoleEventKeys::DamageDealt, attacker, amount);
    }
    DamageStatisticsSystem stats;
};

TEST_F(DamageStatisticsSystemTest, SumsPerAttackerLargestFirstAndLeavesEnemiesOut) {
    EXPECT_TRUE(stats.GetStatistics().empty());
    auto hero = Attacker(Camp::Player);
    // Camp::None is neither player nor monster and still counts, so belonging to the player is not
    // the condition for a line.
    auto mage = Attacker(Camp::None, "Mage");
    auto enemy = Attacker(Camp::Monster);
    Damage(hero, 30.0f);
    Damage(mage, 50.0f);
    Damage(hero, 12.5f);
    // If it counted, 999 would head the list and make a third line.
    Damage(enemy, 999.0f);
    const std::vector<DamageStatEntry> lines = stats.GetStatistics();
    ASSERT_EQ(lines.size(), 2u);
    // The hero hit first, yet the mage leads: 50 against 30 + 12.5 = 42.5.
    EXPECT_EQ(lines[0].cfg->id, "Mage");
    EXPECT_FLOAT_EQ(lines[0].damage, 50.0f);
    EXPECT_EQ(lines[1].cfg->id, "Hero");
    EXPECT_FLOAT_EQ(lines[1].damage, 42.5f);
}

TEST_F(DamageStatisticsSystemTest, EqualTotalsKeepFirstHitOrder) {
    // Many attackers with one total: the hash order of their ids must not leak into the list.
    for (int i = 0; i < 12; ++i) {
        RoleRowBuilder row;
        row.id = "Tie" + std::to_string(i);
        AddRoleRow(row);
    }
    std::vector<std::shared_ptr<RoleEntity>> roles;
    for (int i = 0; i < 12; ++i) roles.push_back(Attacker(Camp::Player, "Tie" + std::to_string(i)));
    // Hitting from Tie11 down to Tie0 makes first-hit order the reverse of creation order, so a
    // list sorted by creation would fail.
    for (auto it = roles.rbegin(); it != roles.rend(); ++it) Damage(*it, 20.0f);
    // Tie5 now has 20 + 1 = 21 against 20 for the rest.
    Damage(roles[5], 1.0f);  // climbs above the others
    std::vector<std::string> expected = {"Tie5"};
    for (int i = 11; i >= 0; --i)
        if (i != 5) expected.push_back("Tie" + std::to_string(i));
    // The second read checks that reading neither clears the totals nor reorders the ties.
    for (int read = 0; read < 2; ++read) {
        const std::vector<DamageStatEntry> lines = stats.GetStatistics();
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].cfg->id, expected[i]) << i;
    }
}

TEST_F(DamageStatisticsSystemTest, ListensOnlyBetweenInitAndDestroy) {
    stats.Destroy();
    Damage(Attacker(Camp::Player), 10.0f);
    EXPECT_TRUE(stats.GetStatistics().empty());
    // Started again so that the Destroy in TearDown has an Init to match.
    stats.Init();
}

}  // namespace
}  // namespace quillfen::test
