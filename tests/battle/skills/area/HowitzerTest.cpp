// The Howitzer's shell: who the blast reaches around the target, what is
// fixed at the attack point and what at the landing, and the lost target.
#include "battle/skills/area/Howitzer.h"
#include "battle/skills/core/SkillDataError.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Fires shells at a target 4 units away and checks the blast around that target's own position.
// Aim sets up the pair, Cast brings the shell into the air, and StepUntilLanded carries it to the
// blast, so changes made between the last two show which values are read late. The special's
// entries are the projectile, the base damage, the attack factor and the radius. Tests that need
// something to happen before the attack point, or expect it to throw, start the cast and raise the
// event themselves.
class HowitzerTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Shell", "Howitzer", "Prefab/Projectile/Shell;50;1;2");
        AddSpecial("ShellZero", "Howitzer", "Prefab/Projectile/Shell;50;1;0");
        AddSpecial("ShellNegative", "Howitzer", "Prefab/Projectile/Shell;50;1;-1");
        // Ends after entry 2, so the radius at entry 3 is missing.
        AddSpecial("ShellShort", "Howitzer", "Prefab/Projectile/Shell;50;1");
    }
    // The caster at the origin aiming at a target 4 units away.
    void Aim(const std::string& row = "Shell") {
        caster = Caster(row);
        target = Foe({4.0f, 0.0f, 0.0f}, "Dummy");
        caster->GetTargetSelector()->SetTarget(target);
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(HowitzerTest, BlastHitsTheLivingOpponentsWithinTheRadiusOfTheTarget) {
    Aim();
    // Exactly 2 from the target's position. Were the centre half a unit higher, as with the
    // grenade, this would be about 2.06 and outside.
    auto atEdge = Foe({4.0f, 0.0f, 2.0f});
    auto above = Foe({4.0f, 1.9f, 0.0f});
    auto beyond = Foe({6.01f, 0.0f, 0.0f});
    auto highUp = Foe({4.0f, 2.1f, 0.0f});  // the radius is three-dimensional
    auto dead = Foe({4.5f, 0.0f, 0.0f});
    auto ally = SpawnRole(Camp::Player, {4.2f, 0.0f, 0.0f});
    Kill(dead);
    // Killing may already have cost Health, so the blast is judged against this value and not
    // against 0.
    const float deadLost = Lost(dead);

    Cast(caster);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "charged at the attack point";
    EXPECT_EQ(SpecialOf<Howitzer>(caster)->GetCooldown(), 1000);
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Lost(target), 0.0f) << "nothing before the landing";
    StepUntilLanded();

    EXPECT_FLOAT_EQ(Lost(target), 150.0f) << "50 + 100 attack x 1";
    EXPECT_FLOAT_EQ(Lost(atEdge), 150.0f) << "exactly at the radius is inside";
    EXPECT_FLOAT_EQ(Lost(above), 150.0f);
    EXPECT_FLOAT_EQ(Lost(beyond), 0.0f);
    EXPECT_FLOAT_EQ(Lost(highUp), 0.0f);
    EXPECT_FLOAT_EQ(Lost(dead), deadLost) << "a dead role takes nothing more";
    EXPECT_FLOAT_EQ(Lost(ally), 0.0f) << "the caster's side is never hit";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "one effect for the whole blast";
    EXPECT_EQ(HitSounds(), 1);
}

// One radius and whom it should reach: the target at distance 0 and a neighbour at 0.5.
struct RadiusCase {
    const char* row;
    bool targetHit;
    bool neighbourHit;
};

TEST_F(HowitzerTest, ZeroRadiusHitsOnlyTheTargetAndANegativeOneNobody) {
    // The limit is inclusive: 0 is within radius 0 but not within -1, and 0.5 is within 2 but not
    // within 0.
    const RadiusCase cases[] = {{"Shell", true, true}, {"ShellZero", true, false}, {"ShellNegative", false, false}};
    for (const RadiusCase& c : cases) {
        SCOPED_TRACE(c.row);
        Aim(c.row);
        auto neighbour = Foe({4.0f, 0.0f, 0.5f});
        const int effectsBefore = SpawnCount("Prefab/VFX/Hit");
        const int soundsBefore = HitSounds();
        Cast(caster);
        StepUntilLanded();
        EXPECT_EQ(Lost(target) > 0.0f, c.targetHit);
        EXPECT_EQ(Lost(neighbour) > 0.0f, c.neighbourHit);
        EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), effectsBefore + 1) << "the effect and sound come all the same";
        EXPECT_EQ(HitSounds(), soundsBefore + 1);
        // Empties both sides before the next pass, which places its roles at the same spots;
        // otherwise the earlier ones would stand in the new blast.
        world.monsterRoles.clear();
        world.playerRoles.clear();
    }
}

TEST_F(HowitzerTest, DamageIsFixedAtTheAttackPointButTheBonusIsReadAtTheLanding) {
    Aim();
    Cast(caster);
    caster->GetProperties().AddValue(PropertyId::Attack, 900.0f);
    // A bonus of 1.0 means plus 100 percent, so 150 x (1 + 1) = 300. Had the attack been read late
    // as well, the result would be (50 + 1000) x 2 = 2100.
    caster->GetProperties().AddValue(PropertyId::phsicalDamagePerc, 1.0f);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 300.0f) << "150 from the attack point, doubled by the bonus at the landing";
}

TEST_F(HowitzerTest, ATargetDeadBeforeTheLandingIsStillShelled) {
    Aim();
    auto near = Foe({4.0f, 0.0f, 1.0f});
    // Killed before the cast, yet there is no refund: unlike the grenade, the shell only needs a
    // target to be set, not a living one.
    Kill(target);
    Cast(caster);
    ASSERT_EQ(Flying().size(), 1u) << "a target dead at the attack point is shelled all the same";
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(near), 150.0f) << "the blast centred on the body";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
}

TEST_F(HowitzerTest, ACasterThatDiesWhileTheShellFliesStillHits) {
    Aim();
    Cast(caster);
    // The landing must not depend on the caster being alive; the full 150 still arrives.
    Kill(caster);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
}

TEST_F(HowitzerTest, ALostTargetGivesTheCastBack) {
    Aim();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // Cleared after the cast has started, so it is the attack point that finds no target and
    // returns both Power and cooldown.
    caster->GetTargetSelector()->SetTarget(nullptr);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(SpecialOf<Howitzer>(caster)->GetCooldown(), 0);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 1) << "the cast effect has shown already";
}

TEST_F(HowitzerTest, AMissingParameterStopsTheAttackPointWithTheCostSpent) {
    Aim("ShellShort");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // The exception leaves the attack point after the cost is taken and before a shell is spawned.
    // No refund happens on this path, unlike with a lost target.
    EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_TRUE(Flying().empty()) << "no shell without a landing";
}

}  // namespace
}  // namespace quillfen::test
