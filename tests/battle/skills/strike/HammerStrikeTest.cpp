// HammerStrike: every living enemy within 1.8 of the caster takes the same
// blow; the hit sound once; the caster heals by parameter 2 of the total damage
// after defence, killing blows counted whole, and by 0 when nobody was in reach.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Strikes from a caster at the origin with roles set just inside and outside 1.8, then checks
// wounds, records and the heal. A blow is lowered by the victim's armour before it enters the
// total, and the heal is half of that total. The entries are read before the first blow, so a
// malformed share leaves the enemies unhurt although Power is already spent.
class HammerStrikeTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        // 20 + 100 x 1 = 120 a blow.
        AddCaster("Caster", "HammerStrike", "20;1;0.5");
        // "half" is no number, so reading the heal share throws.
        AddCaster("BadShare", "HammerStrike", "20;1;half");
        RoleRowBuilder armoured;
        armoured.armor = 100;
        AddRow("Armoured", armoured);
    }
    // The camp argument decides which side the role is on; a monster caster's opponents are made
    // here with Camp::Player.
    std::shared_ptr<RoleEntity> Enemy(engine::Vector3 at, const std::string& row = "Hero", Camp camp = Camp::Monster) {
        return SpawnRole(camp, at, row);
    }
};

TEST_F(HammerStrikeTest, StrikesEveryLivingEnemyWithinReachAndHealsByTheShareOfTheTotal) {
    auto caster = SpawnRole(Camp::Player, {}, "Caster");
    // Leaves the caster at 500, with room for the heal of 150 to show as 650; at full Health it
    // would be lost in the cap.
    Wound(caster, 500.0f);
    auto ally = SpawnRole(Camp::Player, {0.5f, 0.0f, 0.0f});
    auto atTheEdge = Enemy({1.8f, 0.0f, 0.0f}, "Armoured");  // 60 after armour
    auto beyond = Enemy({1.81f, 0.0f, 0.0f});
    auto behind = Enemy({-1.0f, 0.0f, 0.0f});  // 120
    auto corner = Enemy({1.0f, 1.0f, 1.0f});   // 1.73 away; 120 though only 30 Health left
    auto above = Enemy({0.0f, 1.9f, 0.0f});    // height counts
    auto fallen = Enemy({0.5f, 0.0f, 0.0f});
    Wound(corner, 970.0f);
    Kill(fallen);
    // The wounds and the kill above are dealt before the strike; emptying the records makes the
    // counts below those of the strike alone.
    damageDealt.clear();
    popups.clear();

    Strike(caster);
    EXPECT_FLOAT_EQ(Health(atTheEdge), 940.0f);
    EXPECT_FLOAT_EQ(Health(behind), 880.0f);
    EXPECT_TRUE(corner->IsDead());
    EXPECT_FLOAT_EQ(Health(beyond), 1000.0f);
    EXPECT_FLOAT_EQ(Health(above), 1000.0f);
    EXPECT_FLOAT_EQ(Health(ally), 1000.0f);
    EXPECT_EQ(damageDealt.size(), 3u) << "the fallen one is not struck again";
    // (60 + 120 + 120) x 0.5
    EXPECT_EQ(HealTexts(), (std::vector<std::string>{"+150"}));
    EXPECT_FLOAT_EQ(Health(caster), 650.0f);
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_TRUE(HitEffectsAt().empty()) << "no hit effect of its own";
}

TEST_F(HammerStrikeTest, NobodyInReachStillSoundsAndShowsAHealOfZero) {
    auto caster = SpawnRole(Camp::Player, {}, "Caster");
    Enemy({5.0f, 0.0f, 0.0f});
    Strike(caster);
    EXPECT_TRUE(damageDealt.empty());
    EXPECT_EQ(HitSounds(), 1);
    // The heal is carried out even with a total of 0, so its popup and its effect still appear.
    EXPECT_EQ(HealTexts(), (std::vector<std::string>{"+0"}));
    EXPECT_EQ(SpawnCount(HealEffect), 1);
}

TEST_F(HammerStrikeTest, AMonsterStrikesThePlayersRoles) {
    auto caster = SpawnRole(Camp::Monster, {}, "Caster");
    auto player = Enemy({1.0f, 0.0f, 0.0f}, "Hero", Camp::Player);
    // Stands on the same spot as the player, so nothing but the camp can spare it.
    auto monster = Enemy({1.0f, 0.0f, 0.0f}, "Hero", Camp::Monster);
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(player), 880.0f);
    EXPECT_FLOAT_EQ(Health(monster), 1000.0f);
}

TEST_F(HammerStrikeTest, AMalformedShareFailsBeforeAnyBlowSoundOrHeal) {
    auto caster = SpawnRole(Camp::Player, {}, "BadShare");
    auto enemy = Enemy({1.0f, 0.0f, 0.0f});
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f);
    EXPECT_EQ(HitSounds(), 0);
    EXPECT_EQ(HealPopups(), 0);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
}

}  // namespace
}  // namespace quillfen::test
