// The EarthFist: the slam around the caster, its growth with the caster's
// missing Health, and the hit sound asked for every living opponent.
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/EarthFist.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Slams with a caster at the origin and foes placed by distance, then reads each role's loss. The
// blow is 50 + 100 Attack = 150, scaled up by the share of Health the caster lacks. Effects and
// Power cost come before the radius is read, so a row without that entry fails with both already
// spent.
class EarthFistTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Slam", "EarthFist", "50;1;2", 5);
        // Has no third entry, the radius, for the test of the failing slam.
        AddSpecial("SlamShort", "EarthFist", "50;1", 5);
    }
};

struct HealthCase {
    float health;  // of the caster's 1000
    float lost;    // by a foe in range
};

TEST_F(EarthFistTest, TheSlamGrowsWithTheCastersMissingHealth) {
    // The factor is 1 + missing share: at 250 of 1000 the share is 0.75, so 150 x 1.75 = 262.5.
    const HealthCase cases[] = {{1000.0f, 150.0f}, {250.0f, 262.5f}, {500.0f, 225.0f}};
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.health);
        // Clears out the roles of the previous case, which would otherwise stand in range of the
        // new slam.
        world.monsterRoles.clear();
        world.playerRoles.clear();
        auto caster = Caster("Slam");
        SetHealth(caster, c.health);
        auto foe = Foe({1.0f, 0.0f, 0.0f}, "Dummy");
        Cast(caster);
        EXPECT_FLOAT_EQ(Lost(foe), c.lost);
    }
}

TEST_F(EarthFistTest, AHealthAboveTheMaximumGivesTheBaseAmount) {
    auto caster = Caster("Slam");
    // The maximum becomes 500 with 1000 current, a missing share of -1. Without a floor at 0 the
    // factor would be 1 - 1 = 0 and the slam would deal nothing.
    caster->GetProperties().AddValue(PropertyId::Health, -500.0f);  // the maximum drops below the current value
    auto foe = Foe({1.0f, 0.0f, 0.0f}, "Dummy");
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(foe), 150.0f);
}

TEST_F(EarthFistTest, EveryLivingOpponentWithinTheRadiusOfTheCasterIsHitOnce) {
    auto caster = Caster("Slam");
    auto target = Foe({8.0f, 0.0f, 0.0f}, "Dummy");  // its target plays no part
    caster->GetTargetSelector()->SetTarget(target);
    auto atEdge = Foe({0.0f, 0.0f, 2.0f}, "Dummy");
    auto beyond = Foe({2.01f, 0.0f, 0.0f}, "Dummy");
    auto above = Foe({0.0f, 2.01f, 0.0f}, "Dummy");
    auto dead = Foe({0.5f, 0.0f, 0.0f}, "Dummy");
    Kill(dead);
    // Taken after Kill, because the killing itself already counts as lost Health.
    const float deadLost = Lost(dead);
    auto ally = SpawnRole(Camp::Player, {0.5f, 0.0f, 0.5f});
    Cast(caster);
    EXPECT_FLOAT_EQ(Lost(atEdge), 150.0f);
    EXPECT_FLOAT_EQ(Lost(beyond), 0.0f);
    EXPECT_FLOAT_EQ(Lost(above), 0.0f) << "the height counts";
    EXPECT_FLOAT_EQ(Lost(target), 0.0f);
    EXPECT_FLOAT_EQ(Lost(dead), deadLost);
    EXPECT_FLOAT_EQ(Lost(ally), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 2) << "the base's cast effect and the slam's own";
    // The four are target, atEdge, beyond and above: the sound is asked for out of reach too,
    // though the slam wounds atEdge alone.
    EXPECT_EQ(HitSounds(), 4) << "asked once per living opponent (the clip's cooldown makes it one)";
}

TEST_F(EarthFistTest, WithNoLivingOpponentNoHitSoundFollows) {
    auto caster = Caster("Slam");
    Kill(Foe({1.0f, 0.0f, 0.0f}));
    Cast(caster);
    EXPECT_EQ(HitSounds(), 0);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 2);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
}

TEST_F(EarthFistTest, AMissingRadiusStopsTheSlamAfterItsEffects) {
    auto caster = Caster("SlamShort");
    auto foe = Foe({1.0f, 0.0f, 0.0f}, "Dummy");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // The throw is expected at the attack point; the cast before it goes through, as the radius is
    // not read there.
    EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Lost(foe), 0.0f);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 2);
}

}  // namespace
}  // namespace quillfen::test
