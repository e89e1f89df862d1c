// The DoubleStrike: one strike at every "AttackPoint" while hooked, each
// charging Power and the full cooldown, and the hooks that "ActionDone" and
// the deactivation take out.
#include "battle/skills/strike/DoubleStrike.h"
#include "support/AreaSkillFixture.h"

namespace quillfen::test {
namespace {

// Raises the animation events by hand and watches what each strike does to the target, Power,
// cooldown and the hook counts. TryCastSpecial puts the skill's handlers on "AttackPoint" and
// "ActionDone" without charging; the cost falls at the strike. Handlers stay hooked from one
// attack point to the next, so a test can strike again without a new cast until "ActionDone" or
// Deactivate removes them.
class DoubleStrikeTest : public AreaSkillFixture {
protected:
    void SetUp() override {
        AreaSkillFixture::SetUp();
        AddSpecial("Twin", "DoubleStrike", "50;1", 0, 6.0f);
        RoleRowBuilder frail;
        frail.id = "Frail";
        frail.health = 100;
        AddRoleRow(frail);
    }
    void Aim(const std::string& targetRow = "Dummy") {
        caster = Caster("Twin");
        target = Foe({1.0f, 0.0f, 0.0f}, targetRow);
        caster->GetTargetSelector()->SetTarget(target);
        caster->GetProperties().AddValue(PropertyId::CoolDown, 50.0f);
    }
    DoubleStrike* Twin() { return SpecialOf<DoubleStrike>(caster); }
    // Counts the handlers on one event. The resting value is 1, not 0, because the entry holds a
    // no-op of its own.
    std::size_t Hooks(const std::string& event) { return caster->GetAnimEventHandlers()[event].Count(); }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(DoubleStrikeTest, EveryAttackPointStrikesAndChargesUntilActionDone) {
    Aim();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    EXPECT_EQ(skillViews->log.crossFades.back(), "Skill");
    EXPECT_FLOAT_EQ(Power(caster), 100.0f) << "the cast charges nothing";
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Twin()->GetCooldown(), 6000) << "the CoolDown property plays no part";
    // Attack goes from 100 to 200 between the strikes: the first deals 50 + 100 = 150, the second
    // 50 + 200 = 250.
    caster->GetProperties().AddValue(PropertyId::Attack, 100.0f);
    // Time passes here so that a cooldown of 6000 after the next strike shows a restart and not
    // the first value left standing.
    Step();
    Raise(caster, "AttackPoint");
    EXPECT_EQ(Twin()->GetCooldown(), 6000) << "restarted by the second strike";
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "never below 0";
    EXPECT_FLOAT_EQ(Lost(target), 150.0f + 250.0f) << "each strike reads the attack of its moment";
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 2);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Cast"), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"CastSound", "HitSound", "CastSound", "HitSound"}));

    Raise(caster, "ActionDone");
    EXPECT_EQ(Hooks("AttackPoint"), 1u) << "only the entry's own no-op is left";
    EXPECT_EQ(Hooks("ActionDone"), 1u);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 400.0f);
}

TEST_F(DoubleStrikeTest, AStrikeWithoutALivingTargetStillCharges) {
    Aim("Frail");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    EXPECT_TRUE(target->IsDead());
    // Power and cooldown are reset by hand after the kill; otherwise the values left by the first
    // strike would hide whether the second one charged.
    SetPower(caster, 100.0f);
    Twin()->SetCooldown(0);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Power(caster), 0.0f);
    EXPECT_EQ(Twin()->GetCooldown(), 6000);
    EXPECT_EQ(SpawnCount("Prefab/VFX/Hit"), 1);
}

TEST_F(DoubleStrikeTest, TheTargetIsReadAtEveryStrike) {
    Aim();
    auto taunter = Foe({2.0f, 0.0f, 0.0f}, "Dummy");
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    // The selector changes between two strikes of one cast, and the second follows it;
    // Decapitation keeps to the target it had at the cast.
    caster->GetTargetSelector()->SetTarget(taunter);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 150.0f);
    EXPECT_FLOAT_EQ(Lost(taunter), 150.0f);
}

TEST_F(DoubleStrikeTest, TwoCastsHookTwiceAndOneActionDoneTakesBothOut) {
    Aim();
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    // The second cast still finds 100 Power and no cooldown, since nothing is charged before the
    // strike. It adds another handler, so one event deals 2 x 150.
    caster->TryCastSpecial();
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 300.0f) << "one strike per copy";
    Raise(caster, "ActionDone");
    EXPECT_EQ(Hooks("AttackPoint"), 1u);
    EXPECT_EQ(Hooks("ActionDone"), 1u);
}

TEST_F(DoubleStrikeTest, DeactivationTakesTheHooksOutAndChangesNothingWithoutThem) {
    Aim();
    // With no cast made there is nothing to unhook, and the entry's no-op must survive the call.
    Twin()->Deactivate();
    EXPECT_EQ(Hooks("AttackPoint"), 1u);
    SetPower(caster, 100.0f);
    caster->TryCastSpecial();
    Twin()->Deactivate();
    EXPECT_EQ(Hooks("AttackPoint"), 1u);
    EXPECT_EQ(Hooks("ActionDone"), 1u);
    Raise(caster, "AttackPoint");
    EXPECT_FLOAT_EQ(Lost(target), 0.0f);
}

}  // namespace
}  // namespace quillfen::test
