// The PoisonBullet: the hit on the target at the arrival, the poison on the
// target's allies around it, and the target lost in flight.
#include "battle/role/RoleAbilities.h"
#include "battle/skills/area/PoisonBullet.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Shoots a bullet whose arrival does two things in turn: it hurts the target, then puts a buff of
// the "Poison" group on the target's allies within 1.8 units. The tests tell the two apart by
// Health lost and by an active buff of that group. What counts is whether the target lives when
// the bullet arrives: dying from the bullet still spreads the poison, dying earlier stops
// everything. The distance is not among the row's entries, so the 1.8 here must match the skill
// class.
bool Poisoned(const std::shared_ptr<RoleEntity>& role) {
    return role->GetAbilities().FindActiveBuffByGroup("Poison") != nullptr;
}

class PoisonBulletTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Bullet", "PoisonBullet", "Prefab/Projectile/Shell;50;1", 3);
    }
    void Aim(const std::string& targetRow = "Dummy") {
        caster = Caster("Bullet");
        target = Foe({4.0f, 0.0f, 0.0f}, targetRow);
        caster->GetTargetSelector()->SetTarget(target);
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(PoisonBulletTest, ArrivalHitsTheTargetAndPoisonsItsNeighbours) {
    Aim();
    auto atEdge = Foe({4.0f, 0.0f, 1.8f});
    // One hundredth past the edge; together with the role at 1.8 it pins the distance and shows
    // that the limit is inclusive.
    auto beyond = Foe({4.0f, 0.0f, 1.81f});
    auto ally = SpawnRole(Camp::Player, {4.0f, 0.0f, 0.5f});
    Cast(caster);
    caster->GetProperties().AddValue(PropertyId::Attack, 100.0f);  // read at the arrival
    StepUntilLanded();
    // 50 + (100 + 100) attack x 1. Damage fixed at the shot would give 150.
    EXPECT_FLOAT_EQ(Lost(target), 250.0f);
    EXPECT_FLOAT_EQ(Lost(atEdge), 0.0f) << "the neighbours are poisoned, not hit";
    EXPECT_FALSE(Poisoned(target)) << "the target itself is not poisoned by the skill";
    EXPECT_TRUE(Poisoned(atEdge)) << "1.8 is inside";
    EXPECT_FALSE(Poisoned(beyond));
    EXPECT_FALSE(Poisoned(ally)) << "the caster's side is never poisoned";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1) << "the effect at the target (the end effect comes besides)";
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(PoisonBulletTest, ATargetKilledByTheBulletStillSpreadsThePoison) {
    RoleRowBuilder frail;
    frail.id = "Frail";
    frail.health = 100;
    AddRoleRow(frail);
    // 100 Health against a hit of 150, so the target is dead by the time the neighbours are
    // poisoned.
    Aim("Frail");
    auto near = Foe({4.0f, 0.0f, 1.0f});
    Cast(caster);
    StepUntilLanded();
    EXPECT_TRUE(target->IsDead());
    EXPECT_TRUE(Poisoned(near));
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
}

TEST_F(PoisonBulletTest, ATargetDeadOnArrivalTakesNothingAndSpreadsNothing) {
    Aim();
    auto near = Foe({4.0f, 0.0f, 1.0f});
    Cast(caster);
    ASSERT_EQ(Flying().size(), 1u);
    // Dies while the bullet flies, so the arrival finds a dead target and skips hit, poison,
    // effect and sound alike.
    Kill(target);
    const std::size_t effectsBefore = LiveEffects();
    StepUntilLanded();
    EXPECT_FALSE(Poisoned(near));
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 0);
    EXPECT_EQ(HitSounds(), 0);
    EXPECT_EQ(LiveEffects(), effectsBefore + 1) << "only the bullet's end effect";
}

TEST_F(PoisonBulletTest, ANewPoisonReplacesTheOneOfItsGroup) {
    Aim();
    auto near = Foe({4.0f, 0.0f, 1.0f});
    near->AddBuff(BuffBase::Create("PoisonBuff_1"));
    const BuffBase* first = near->GetAbilities().FindBuffByGroup("Poison");
    Cast(caster);
    StepUntilLanded();
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_TRUE(first->IsRemoved());
    // As the first buff is removed, the active one found here has to be the new one.
    EXPECT_TRUE(Poisoned(near));
}

TEST_F(PoisonBulletTest, NoTargetFiresNothingAndKeepsTheCostSpent) {
    Aim();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    caster->GetTargetSelector()->SetTarget(nullptr);
    // The attack point finds no target, and neither Power nor cooldown is returned, in contrast to
    // the Howitzer and the ElectricGrenade.
    Raise(caster, "AttackPoint");
    EXPECT_TRUE(Flying().empty());
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(SpecialOf<PoisonBullet>(caster)->GetCooldown(), 1000);
}

}  // namespace
}  // namespace quillfen::test
