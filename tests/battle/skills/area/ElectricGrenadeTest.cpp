// The ElectricGrenade: the blast centred on the grenade where it comes down,
// and the cast given back without a living target.
#include "battle/skills/area/ElectricGrenade.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Throws grenades at a dummy 4 units away and checks whom the landing hurts. Each test calls Aim
// for a fresh caster and target, casts, and steps until the landing; only then is Health lost
// compared. The throw gives 50 + 100 attack x 1 = 150 damage. The refund test runs the cast by
// hand instead, so that it can act between the start and the attack point.
class ElectricGrenadeTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Grenade", "ElectricGrenade", "Prefab/Projectile/Shell;50;1;1.5");
        // 0.45 lies just under the half unit between the aim point and the target's position, so
        // even the target is out of reach.
        AddSpecial("GrenadeTight", "ElectricGrenade", "Prefab/Projectile/Shell;50;1;0.45");
        AddSpecial("GrenadeNegative", "ElectricGrenade", "Prefab/Projectile/Shell;50;1;-1");
    }
    void Aim(const std::string& row = "Grenade") {
        caster = Caster(row);
        target = Foe({4.0f, 0.0f, 0.0f}, "Dummy");
        caster->GetTargetSelector()->SetTarget(target);
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(ElectricGrenadeTest, BlastHitsLivingOpponentsAroundTheGrenadeAndShowsTheEndEffect) {
    Aim();
    auto dead = Foe({4.0f, 0.0f, 0.3f});  // listed before the near one: passed over, the rest still tested
    // With the centre half a unit up, this one is about 0.78 away (0.6 across, 0.5 up), inside
    // 1.5; the far one is about 3.04 away.
    auto near = Foe({4.0f, 0.0f, 0.6f});
    auto far = Foe({4.0f, 0.0f, 3.0f});
    auto ally = SpawnRole(Camp::Player, {4.0f, 0.0f, 0.2f});
    Kill(dead);
    const float deadLost = Lost(dead);
    Cast(caster);
    ASSERT_EQ(Flying().size(), 1u);
    // Counted once the grenade is in the air, so what the cast itself showed is already in the
    // number.
    const std::size_t effectsBefore = LiveEffects();
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Lost(near), 150.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    EXPECT_FLOAT_EQ(Lost(dead), deadLost);
    EXPECT_FLOAT_EQ(Lost(ally), 0.0f);
    EXPECT_EQ(LiveEffects(), effectsBefore + 1) << "only the grenade's end effect";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0) << "no effect of its own at the target";
    EXPECT_EQ(HitSounds(), 0) << "no sound at the arrival";
}

TEST_F(ElectricGrenadeTest, ATightOrNegativeRadiusMissesEvenTheTargetAndStillShowsTheEndEffect) {
    // The grenade comes down half a unit above the target (its aim point) or higher.
    for (const char* row : {"GrenadeTight", "GrenadeNegative"}) {
        SCOPED_TRACE(row);
        Aim(row);
        Cast(caster);
        const std::size_t effectsBefore = LiveEffects();
        StepUntilLanded();
        EXPECT_FLOAT_EQ(Lost(target), 0.0f);
        EXPECT_EQ(LiveEffects(), effectsBefore + 1);
    }
}

TEST_F(ElectricGrenadeTest, ATargetThatDiesInFlightIsStillHomedOn) {
    Aim();
    auto near = Foe({4.0f, 0.0f, 0.6f});
    Cast(caster);
    // Killed only after the throw. A target already dead at the attack point gives the cast back
    // instead.
    Kill(target);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(near), 150.0f);
}

TEST_F(ElectricGrenadeTest, NoLivingTargetGivesTheCastBack) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead target" : "no target");
        Aim();
        if (dead) {
            Kill(target);
        }
        SetPower(caster, 100.0f);
        caster->TryCastSpecial();
        // The target is dropped between the start of the cast and the attack point, so the refund
        // has to be decided at the attack point.
        if (!dead) caster->GetTargetSelector()->SetTarget(nullptr);
        // Effects add up over both passes, hence a count taken just before the event rather than a
        // fixed total.
        const int castEffects = SpawnCount("Prefab/VFX/Cast");
        Raise(caster, "AttackPoint");
        EXPECT_FLOAT_EQ(Power(caster), 100.0f) << "100 taken and given back";
        EXPECT_EQ(SpecialOf<ElectricGrenade>(caster)->GetCooldown(), 0);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), castEffects + 1);
        EXPECT_EQ(sounds.back(), "CastSound");
    }
}

TEST_F(ElectricGrenadeTest, DamageIsFixedAtTheThrow) {
    Aim();
    Cast(caster);
    // Attack goes from 100 to 1000 in flight; read at the landing it would make 50 + 1000 = 1050.
    caster->GetProperties().AddValue(PropertyId::Attack, 900.0f);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
}

}  // namespace
}  // namespace quillfen::test
