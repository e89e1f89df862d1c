// The ThunderBall: its hits and bounces from role to role, the choice of the
// next role, the effects per arrival, and a launch without a living target.
#include "battle/fx/projectiles/ElasticProjectileMotion.h"
#include "battle/skills/area/ThunderBall.h"
#include "battle/skills/core/SkillDataError.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// The rows registered here share 50 base damage and a factor of 1, which makes 150 per hit, and
// differ in the last two fields, the bounce count and the bounce radius. A test aims, casts, lets
// Fly() run the ball to its end and then compares the Health lost.
class ThunderBallTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Ball", "ThunderBall", "Prefab/Projectile/Shell;50;1;2;1.5", 4);
        AddSpecial("BallOnce", "ThunderBall", "Prefab/Projectile/Shell;50;1;0;1.5", 4);
        AddSpecial("BallOneBounce", "ThunderBall", "Prefab/Projectile/Shell;50;1;1;1.5", 4);
        AddSpecial("BallWide", "ThunderBall", "Prefab/Projectile/Shell;50;1;1;500", 4);
        // A count of 2.5 is not a whole number. Registering the row raises nothing; the error
        // comes when the cast reads the field.
        AddSpecial("BallBad", "ThunderBall", "Prefab/Projectile/Shell;50;1;2.5;1.5", 4);
    }
    void Aim(const std::string& row, engine::Vector3 at = {4.0f, 0.0f, 0.0f}) {
        caster = Caster(row);
        target = Foe(at, "Dummy");
        caster->GetTargetSelector()->SetTarget(target);
    }
    // Counts elastic motions that are not done, so neither another kind of motion nor a finished
    // ball still in the list keeps Fly() stepping.
    int Balls() const {
        int count = 0;
        for (const auto& motion : projectiles->Motions()) {
            if (std::dynamic_pointer_cast<ElasticProjectileMotion>(motion) && !motion->IsDone()) ++count;
        }
        return count;
    }
    // Steps until the ball has finished (at most `limit` steps).
    void Fly(int limit = 400) {
        // The limit stops a ball that would bounce forever from hanging the run; the check below
        // then reports it.
        for (int i = 0; i < limit && Balls() > 0; ++i) Step();
        EXPECT_EQ(Balls(), 0) << "the ball still flies";
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

// Two bounces make three arrivals: target, other, target again. The roles stand 1 apart, within
// the radius of 1.5, and a role hit earlier may be chosen again, so the target loses 2 x 150.
TEST_F(ThunderBallTest, TwoEnemiesTradeTheBallUntilItsBouncesAreSpent) {
    Aim("Ball");
    auto other = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    ASSERT_EQ(Balls(), 1);
    Fly();
    EXPECT_FLOAT_EQ(Lost(target), 300.0f) << "the first and the third hit";
    EXPECT_FLOAT_EQ(Lost(other), 150.0f);
    EXPECT_EQ(HitSounds(), 3);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 2) << "none at the last arrival, which ends the ball by count";
}

TEST_F(ThunderBallTest, NoBounceHitsOnceAndShowsTheEffectOnlyAtTheBall) {
    Aim("BallOnce");
    auto other = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    // Taken after the cast, so effects that the launch itself leaves alive are already in the
    // baseline.
    const std::size_t effectsBefore = LiveEffects();
    Fly();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Lost(other), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    // The one new effect is the one at the ball, which SpawnCount does not see: it stays at 0 for
    // the hit prefab.
    EXPECT_EQ(LiveEffects(), effectsBefore + 1);
}

// Two bounces are still unspent, but the ball does not bounce onto the role it has just reached,
// so it ends after one hit.
TEST_F(ThunderBallTest, ALoneEnemyEndsTheBallWithTheEffectAtItAndAtTheBall) {
    Aim("Ball");
    Cast(caster);
    const std::size_t effectsBefore = LiveEffects();
    Fly();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
    EXPECT_EQ(LiveEffects(), effectsBefore + 2);
}

struct BounceCase {
    const char* name;
    engine::Vector3 first;   // listed first
    engine::Vector3 second;  // listed second
    int expectedHit;         // 0: the first, 1: the second, -1: neither
};

// Distances run from the target at x = 4 and include height. The cases give 1 and 1 (the earlier
// wins), 1.2 and about 1.12 (the second), 1.5 and 2 (the radius itself still counts), then 1.6 and
// 1.6 (neither).
TEST_F(ThunderBallTest, TheNextRoleIsTheNearestWithinTheRadiusAndTheEarlierOfEquals) {
    const BounceCase cases[] = {
        {"equal distances", {5.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, 0},
        {"nearer second", {5.2f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.5f}, 1},
        {"exactly at the radius", {5.5f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f}, 0},
        {"out of reach", {5.6f, 0.0f, 0.0f}, {4.0f, 1.6f, 0.0f}, -1},
    };
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Roles left from the previous case would stand within reach and could take the bounce.
        world.monsterRoles.clear();
        world.playerRoles.clear();
        caster = Caster("BallOneBounce");
        target = Foe({4.0f, 0.0f, 0.0f}, "Dummy");
        auto first = Foe(c.first, "Dummy");
        auto second = Foe(c.second, "Dummy");
        caster->GetTargetSelector()->SetTarget(target);
        Cast(caster);
        Fly();
        // An expectedHit of -1 makes both comparisons false, so neither role may have lost Health.
        EXPECT_EQ(Lost(first) > 0.0f, c.expectedHit == 0);
        EXPECT_EQ(Lost(second) > 0.0f, c.expectedHit == 1);
    }
}

// The distant role stands 250 from the target, well inside the row's radius of 500, so it is the
// fixed reach that keeps the ball away.
TEST_F(ThunderBallTest, NoBounceReachesTwoHundredUnitsWhateverTheRadius) {
    Aim("BallWide");
    auto distant = Foe({254.0f, 0.0f, 0.0f}, "Dummy");
    Cast(caster);
    Fly();
    EXPECT_FLOAT_EQ(Lost(distant), 0.0f);
}

TEST_F(ThunderBallTest, ATargetDeadOnArrivalIsPassedOnWithoutAHit) {
    Aim("Ball");
    auto other = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    Kill(target);
    Fly();
    EXPECT_FLOAT_EQ(Lost(other), 150.0f) << "the arrival at the body counts as one: one more hit, then none near";
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(ThunderBallTest, ACasterThatDiesLeavesItsBallBouncing) {
    Aim("Ball");
    auto other = Foe({4.0f, 0.0f, 1.0f}, "Dummy");
    Cast(caster);
    Kill(caster);
    Fly();
    EXPECT_FLOAT_EQ(Lost(target), 300.0f);
    EXPECT_FLOAT_EQ(Lost(other), 150.0f);
}

TEST_F(ThunderBallTest, NoLivingTargetLaunchesNothingAndSpendsTheCast) {
    Aim("Ball");
    Kill(target);
    Cast(caster);
    EXPECT_EQ(Balls(), 0);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(SpecialOf<ThunderBall>(caster)->GetCooldown(), 1000);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
}

// The count is read before the cost is taken, so Power stays at 100 and no cooldown starts. The
// cast is driven by hand up to the attack point so that the exception can be caught there.
TEST_F(ThunderBallTest, ABadBounceCountStopsTheCastBeforeAnythingIsSpent) {
    Aim("BallBad");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
    EXPECT_EQ(Balls(), 0);
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(SpecialOf<ThunderBall>(caster)->GetCooldown(), 0);
}

}  // namespace
}  // namespace quillfen::test
