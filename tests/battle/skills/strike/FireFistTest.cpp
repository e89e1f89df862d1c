// The FireFist: the blow on the target and the burst over every other enemy
// that a target low before the blow (or none) sets off.
#include "battle/skills/strike/FireFist.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Sets the target's Health before the blow and reads from a second foe, far away, whether the
// burst came. The four entries give a blow of 50 + 1 x 100 = 150, a threshold of 0.5 of the
// maximum and a burst of 0.2 of the blow. The threshold is tested on the Health before the blow,
// so neither a wound nor a kill by the blow itself can set the burst off.
class FireFistTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Fist", "FireFist", "50;1;0.5;0.2", 1);
    }
    void Aim(float targetHealth) {
        caster = Caster("Fist");
        target = Foe({1.0f, 0.0f, 0.0f});
        SetHealth(target, targetHealth);
        caster->GetTargetSelector()->SetTarget(target);
        far = Foe({90.0f, 0.0f, 0.0f}, "Dummy");  // no range limit
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
    std::shared_ptr<RoleEntity> far;
};

struct ThresholdCase {
    const char* name;
    float targetHealth;  // of 1000, before the blow
    bool burst;
};

TEST_F(FireFistTest, TheBurstFollowsATargetAtOrBelowTheThresholdBeforeTheBlow) {
    const ThresholdCase cases[] = {
        {"exactly at the threshold", 500.0f, true},
        {"above it, brought below by the blow", 600.0f, false},
        {"above it, killed by the blow", 510.0f, false},
        {"below it, killed by the blow", 100.0f, true},
    };
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.name);
        world.monsterRoles.clear();
        world.playerRoles.clear();
        Aim(c.targetHealth);
        // The case's name picks the stronger blow, so rewording "killed" changes the setup. The
        // raised Attack gives 50 + 500 = 550, enough for a target at 510.
        if (std::string(c.name).find("killed") != std::string::npos) {
            caster->GetProperties().AddValue(PropertyId::Attack, 400.0f);  // a blow of 550
        }
        Cast(caster);
        EXPECT_GT(Lost(target), 0.0f);
        EXPECT_EQ(Lost(far) > 0.0f, c.burst);
    }
}

TEST_F(FireFistTest, TheBurstStrikesEveryOtherLivingEnemyWithAShareOfTheBlow) {
    Aim(200.0f);
    auto dead = Foe({3.0f, 0.0f, 0.0f});
    Kill(dead);
    const float deadLost = Lost(dead);
    auto ally = SpawnRole(Camp::Player, {1.0f, 0.0f, 1.0f});
    Cast(caster);
    // Loss counts from the maximum of 1000: 800 were gone at the start and the blow takes 150. A
    // burst on the target too would make it 980.
    EXPECT_FLOAT_EQ(Lost(target), 800.0f + 150.0f) << "the blow only; the burst passes the target";
    EXPECT_FLOAT_EQ(Lost(far), 30.0f) << "0.2 x 150";
    EXPECT_FLOAT_EQ(Lost(dead), deadLost);
    EXPECT_FLOAT_EQ(Lost(ally), 0.0f);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "only on the burst's victims";
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(FireFistTest, WithoutALivingTargetOnlyTheBurstComes) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead target" : "no target");
        world.monsterRoles.clear();
        world.playerRoles.clear();
        // 900 lies above the threshold, so the burst that follows comes from the target being dead
        // or absent, not from low Health.
        Aim(900.0f);
        if (dead) {
            Kill(target);
        } else {
            caster->GetTargetSelector()->SetTarget(nullptr);
        }
        // The sound record runs on through both rounds, so the test compares with the count before
        // this cast.
        const int soundsBefore = HitSounds();
        Cast(caster);
        EXPECT_FLOAT_EQ(Lost(far), 30.0f);
        EXPECT_EQ(HitSounds(), soundsBefore + 1);
    }
}

TEST_F(FireFistTest, AnEnemyKilledByTheBurstStillShowsTheEffect) {
    Aim(100.0f);
    auto frail = Foe({4.0f, 0.0f, 0.0f});
    // 10 is below the burst's 30, so this foe dies of it. The two hit effects are its own and that
    // of the far foe.
    SetHealth(frail, 10.0f);
    Cast(caster);
    EXPECT_TRUE(frail->IsDead());
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 2);
}

}  // namespace
}  // namespace quillfen::test
