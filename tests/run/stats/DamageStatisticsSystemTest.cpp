// Damage statistics: totals per non-enemy attacker, largest first.
#include <gtest/gtest.h>

#include "battle/role/RoleEventKeys.h"
#include "config/RoleCfg.h"
#include "core/EventCenter.h"
#include "run/stats/DamageStatisticsSystem.h"
#include "support/RoleFixture.h"

namespace quillfen::test {
namespace {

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
    static void Damage(const std::shared_ptr<RoleEntity>& attacker, float amount) {
        EventCenter::Instance().Dispatch(RoleEventKeys::DamageDealt, {attacker, amount});
    }
    DamageStatisticsSystem stats;
};

TEST_F(DamageStatisticsSystemTest, SumsPerAttackerLargestFirstAndLeavesEnemiesOut) {
    EXPECT_TRUE(stats.GetStatistics().empty());
    auto hero = Attacker(Camp::Player);
    auto mage = Attacker(Camp::None, "Mage");
    auto enemy = Attacker(Camp::Monster);
    Damage(hero, 30.0f);
    Damage(mage, 50.0f);
    Damage(hero, 12.5f);
    Damage(enemy, 999.0f);
    const std::vector<DamageStatEntry> lines = stats.GetStatistics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].cfg->id, "Mage");
    EXPECT_FLOAT_EQ(lines[0].damage, 50.0f);
    EXPECT_EQ(lines[1].cfg->id, "Hero");
    EXPECT_FLOAT_EQ(lines[1].damage, 42.5f);
}

TEST_F(DamageStatisticsSystemTest, ListensOnlyBetweenInitAndDestroy) {
    stats.Destroy();
    Damage(Attacker(Camp::Player), 10.0f);
    EXPECT_TRUE(stats.GetStatistics().empty());
    stats.Init();
}

}  // namespace
}  // namespace quillfen::test
