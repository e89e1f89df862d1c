// The active-skill base: readiness, the cast, the Power cost and cooldown at
// the attack point, the refund, and the cast whose swing was cut.
#include "battle/skills/core/ActionSkill.h"
#include "battle/skills/core/MeleeAttack.h"
#include "support/SkillFixture.h"

namespace quillfen::test {
namespace {

// An active skill that counts its effects and refunds on request.
class TestStrike : public ActionSkill {
public:
    // The factory finds the class by this name, so it must match the class column of the "Strike"
    // row below.
    static constexpr std::string_view ClassName = "TestStrike";
    void OnAttackPoint() override {
        // The base call comes first because it spends the Power and starts the cooldown;
        // RefundCast then has something to give back.
        ActionSkill::OnAttackPoint();
        ++strikes;
        if (refund) RefundCast();
    }
    int strikes = 0;
    bool refund = false;
};

struct CooldownCase {
    float seconds;
    float coolDown;
    int expected;
};

// The result is seconds * 1000 * (1 - coolDown / 100). The reduction stops at half, so 60 percent
// gives 4000 just as 50 would, and a negative percent lengthens the wait. Halves go to the even
// number: 4250.5 gives 4250 and 4251.5 gives 4252.
TEST(ActionSkillCooldown, ScalesByTheCoolDownPercentWithItsFloor) {
    const CooldownCase cases[] = {{8.0f, 0.0f, 8000},    {8.0f, 20.0f, 6400},   {8.0f, 60.0f, 4000},
                                  {8.0f, -50.0f, 12000}, {8.501f, 50.0f, 4250}, {8.503f, 50.0f, 4252},
                                  {6.5f, 15.0f, 5525},   {0.0f, 0.0f, 0}};
    for (const CooldownCase& c : cases) {
        EXPECT_EQ(ActionSkill::CooldownMs(c.seconds, c.coolDown), c.expected) << c.seconds << " " << c.coolDown;
    }
}

class ActionSkillTest : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // The factory is shared by all tests in the process while SetUp runs before each one, so
        // the class is registered only the first time.
        if (!SkillBase::Factory().IsRegistered(TestStrike::ClassName)) SkillBase::Factory().Register<TestStrike>();
        AddSkillRow(SkillRow("Melee", "MeleeAttack"));
        // The 8 is the cooldown in seconds, seen below as 8000 ms.
        AddSkillRow(
            "Strike|icon|name|desc|detail|group|TestStrike|1|8|Prefab/VFX/Cast|CastSound|Prefab/VFX/Hit|"
            "HitSound|0|");
        AddPrefab("Prefab/VFX/Cast");
        RoleRowBuilder caster;
        caster.id = "Caster";
        caster.attackSkillId = "Melee";
        caster.activeSkillId = "Strike";
        AddRoleRow(caster);
        RoleRowBuilder sage;
        sage.id = "Sage";
        sage.attackSkillId = "Melee";
        sage.activeSkillId = "Skill_Passive";
        AddRoleRow(sage);
    }
    // Has to run before Strike() or any use of caster and target, which are null until then.
    void Pair(const std::string& row = "Caster") {
        caster = SpawnRole(Camp::Player, {}, row);
        target = SpawnRole(Camp::Monster, {1.0f, 0.0f, 0.0f});
        caster->GetTargetSelector()->SetTarget(target);
    }
    TestStrike* Strike() { return SpecialOf<TestStrike>(caster); }

    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(ActionSkillTest, ReadyOnlyWithAFullMeterAndNoCooldown) {
    Pair();
    EXPECT_FALSE(caster->IsSpecialReady()) << "every fight starts with Power 0";
    SetPower(caster, 99.9f);
    EXPECT_FALSE(caster->IsSpecialReady());
    SetPower(caster, 100.0f);
    EXPECT_TRUE(caster->IsSpecialReady());
    Strike()->SetCooldown(1);
    EXPECT_FALSE(caster->IsSpecialReady());
    Strike()->SetCooldown(-23);
    EXPECT_TRUE(caster->IsSpecialReady());

    // The meter is full and no cooldown was set, so the passive kind alone keeps this skill from
    // being ready.
    auto sage = SpawnRole(Camp::Player, {}, "Sage");
    SetPower(sage, 100.0f);
    EXPECT_FALSE(sage->IsSpecialReady()) << "a passive special skill is never cast";
}

TEST_F(ActionSkillTest, CostAndCooldownComeAtTheAttackPoint) {
    Pair();
    SetPower(caster, 100.0f);
    // Casting only starts the animation and hooks the skill to the coming event. Power and
    // cooldown stay as they are until "AttackPoint" is raised.
    caster->TryCastSpecial();
    EXPECT_EQ(skillViews->log.crossFades.back(), "Skill");
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(Strike()->GetCooldown(), 0);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Strike()->GetCooldown(), 8000);
    EXPECT_EQ(Strike()->strikes, 1);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"CastSound"}));
    // The hook lasts for one event, so raising it again neither strikes nor charges a second time.
    Raise(caster, "AttackPoint");
    EXPECT_EQ(Strike()->strikes, 1) << "unhooked at its attack point";

    // The cooldown counts from the attack point by the logic step.
    caster->GetProperties().AddValue(PropertyId::CoolDown, 20.0f);
    SetPower(caster, 100.0f);
    Strike()->SetCooldown(0);
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    // 8000 less 20 percent is 6400, and one logic step of 33 ms leaves 6367.
    EXPECT_EQ(Strike()->GetCooldown(), 6400);
    Step();
    EXPECT_EQ(Strike()->GetCooldown(), 6367);
}

// The refund happens inside the attack point, after the cost was taken, so both the Power and the
// cooldown end where they were before the cast.
TEST_F(ActionSkillTest, RefundGivesTheCostBackAndReadiesTheSkill) {
    Pair();
    SetPower(caster, 100.0f);
    Strike()->refund = true;
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
    EXPECT_EQ(Strike()->GetCooldown(), 0);
    EXPECT_TRUE(caster->IsSpecialReady());
}

TEST_F(ActionSkillTest, ADrainedMeterNeverFallsBelowZero) {
    Pair();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // The meter is drained between cast and attack point. The full cost is still taken from the 40
    // that are left, and the pool holds at 0 instead of -60.
    SetPower(caster, 40.0f);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
}

TEST_F(ActionSkillTest, ACutCastRunsWithTheNextAttackPointWhateverRaisesIt) {
    Pair();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();  // stunned before its attack point
    // The second cast is accepted because the first has not yet spent Power or started a cooldown.
    // Each cast adds its own hook, so one event then strikes twice.
    caster->TryCastSpecial();
    caster->CastAttack();
    Raise(caster, "AttackPoint");
    EXPECT_EQ(Strike()->strikes, 2);
    // The order shows in the number: had the gain of 10 come before the costs, the meter would end
    // at 0.
    EXPECT_FLOAT_EQ(Power(caster), 10.0f) << "spent twice (never below 0), then the basic hit's gain";
    EXPECT_FLOAT_EQ(Health(target), 900.0f) << "the basic attack's own handler ran in the same pass";
    // Both cast hooks are gone and one standing handler is left.
    EXPECT_EQ(caster->GetAnimEventHandlers()["AttackPoint"].Count(), 1u);
}

TEST_F(ActionSkillTest, DeathBeforeTheAttackPointCostsNothing) {
    Pair();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // 5000 damage against 1000 Health is certain to kill, and the null argument means that the hit
    // has no attacker.
    caster->TakeDamage(Hit(nullptr, 5000.0f));
    ASSERT_TRUE(caster->IsDead());
    EXPECT_EQ(caster->GetAnimEventHandlers()["AttackPoint"].Count(), 1u) << "deactivation unhooked the cast";
    // The cost belongs to the attack point, which was never reached, so there is nothing to
    // refund.
    EXPECT_EQ(Strike()->GetCooldown(), 0);
    EXPECT_FLOAT_EQ(Power(caster), 100.0f);
}

}  // namespace
}  // namespace quillfen::test
