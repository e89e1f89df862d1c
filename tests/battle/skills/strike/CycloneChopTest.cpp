// CycloneChop: every living enemy within parameter 3 takes the blow, loses
// parameter 2 of its current Power to the caster, shows the hit effect and
// takes 1500 ms off the cooldown; the hit sound once.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

class CycloneChopTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        // 120 a blow within 2; a quarter of the Power. The row's cooldown is 1 s.
        AddCaster("Caster", "CycloneChop", "20;1;0.25;2");
        AddCaster("Greedy", "CycloneChop", "20;1;2;2");
        AddCaster("BadRadius", "CycloneChop", "20;1;0.25;far");
    }
    std::shared_ptr<RoleEntity> Enemy(engine::Vector3 at, float power) {
        auto enemy = SpawnRole(Camp::Monster, at);
        SetPower(enemy, power);
        return enemy;
    }
};

TEST_F(CycloneChopTest, EachEnemyInReachIsStruckDrainedShownAndCutsTheCooldown) {
    auto caster = SpawnRole(Camp::Player, {}, "Caster");
    auto near = Enemy({1.0f, 0.0f, 0.0f}, 80.0f);
    auto edge = Enemy({0.0f, 0.0f, -2.0f}, 0.0f);  // drains nothing, still cuts
    auto far = Enemy({2.5f, 0.0f, 0.0f}, 80.0f);
    auto fallen = Enemy({0.5f, 0.0f, 0.0f}, 80.0f);
    Kill(fallen);
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(near), 880.0f);
    EXPECT_FLOAT_EQ(Health(edge), 880.0f);
    EXPECT_FLOAT_EQ(Health(far), 1000.0f);
    EXPECT_FLOAT_EQ(Power(near), 60.0f);
    EXPECT_FLOAT_EQ(Power(far), 80.0f);
    EXPECT_FLOAT_EQ(Power(fallen), 80.0f);
    EXPECT_FLOAT_EQ(Power(caster), 20.0f) << "what it drained, after the 100 spent";
    EXPECT_EQ(HitEffectsAt(), (std::vector<engine::Vector3>{{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f}}));
    EXPECT_EQ(Special(caster).GetCooldown(), 1000 - 2 * 1500);
    EXPECT_EQ(HitSounds(), 1);

    // Below 1 it is ready as soon as the meter is full, and it stays where it is.
    Step();
    EXPECT_EQ(Special(caster).GetCooldown(), -2000);
    SetPower(caster, 100.0f);
    EXPECT_TRUE(caster->IsSpecialReady());
}

TEST_F(CycloneChopTest, AKilledEnemyIsStillDrainedShownAndCounted) {
    auto caster = SpawnRole(Camp::Player, {}, "Caster");
    auto dying = Enemy({1.0f, 0.0f, 0.0f}, 40.0f);
    Wound(dying, 900.0f);
    Strike(caster);
    EXPECT_TRUE(dying->IsDead());
    EXPECT_FLOAT_EQ(Power(dying), 30.0f);
    EXPECT_FLOAT_EQ(Power(caster), 10.0f);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_EQ(Special(caster).GetCooldown(), -500);
}

TEST_F(CycloneChopTest, AShareAboveOneEmptiesTheEnemyAndFeedsTheCasterUpToItsMaximum) {
    auto caster = SpawnRole(Camp::Player, {}, "Greedy");
    auto enemy = Enemy({1.0f, 0.0f, 0.0f}, 80.0f);
    Strike(caster);
    EXPECT_FLOAT_EQ(Power(enemy), 0.0f);
    EXPECT_FLOAT_EQ(Power(caster), caster->GetPropertyValue(PropertyId::Power)) << "160 reckoned, held at the top";
}

TEST_F(CycloneChopTest, NobodyInReachKeepsTheFullCooldownAndStillSounds) {
    auto caster = SpawnRole(Camp::Player, {}, "Caster");
    Enemy({3.0f, 0.0f, 0.0f}, 80.0f);
    Strike(caster);
    EXPECT_EQ(Special(caster).GetCooldown(), 1000);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_TRUE(HitEffectsAt().empty());
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(CycloneChopTest, AMalformedRadiusFailsBeforeAnyBlowAndSound) {
    auto caster = SpawnRole(Camp::Player, {}, "BadRadius");
    auto enemy = Enemy({1.0f, 0.0f, 0.0f}, 80.0f);
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_FLOAT_EQ(Health(enemy), 1000.0f);
    EXPECT_FLOAT_EQ(Power(enemy), 80.0f);
    EXPECT_EQ(Special(caster).GetCooldown(), 1000);
    EXPECT_EQ(HitSounds(), 0);
}

}  // namespace
}  // namespace quillfen::test
