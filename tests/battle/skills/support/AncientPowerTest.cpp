// AncientPower: the basic attack swapped at the attack point and swapped back
// when the abilities are cleared (death included), the three bonuses given and
// taken back exactly once, a second cast during the swap, and bad data.
#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/support/AncientPower.h"
#include "support/SupportSkillFixture.h"

namespace quillfen::test {
namespace {

// Checks that AncientPower lends the caster another basic attack and three bonuses, and returns
// both when its abilities are cleared. Each test notes the caster's own attack and its property
// values before the cast, then compares them with what it finds during and after the swap. The
// attack is compared by pointer, so an equal but newly made skill would not pass as the restored
// one. Bonuses are compared as a multiple of the row's values, which exposes a double grant or a
// double return.
struct Bonuses {
    float range;
    float speed;
    float attack;
};

class AncientPowerTest : public SupportSkillFixture {
protected:
    void SetUp() override {
        SupportSkillFixture::SetUp();
        AddSkillRow(SkillRow("Leaf", "TestAttackSkill"));
        // The parameters are range, replacement attack id, attack speed and attack. The three
        // variants each break one thing: the last value is left out, the id has no skill row, or
        // the range is not a number.
        for (const auto& [id, params] : {std::pair{"Ancient", "2.5;Leaf;0.2;0.15"}, {"AncientShort", "2.5;Leaf;0.2"},
                                         {"AncientNoRow", "2.5;Nowhere;0.2;0.15"},
                                         {"AncientBad", "far;Leaf;0.2;0.15"}}) {
            AddSkillRow(SkillRow(id, "AncientPower", 1, 0, params));
            RoleRowBuilder spec;
            spec.id = id;
            spec.activeSkillId = id;
            AddRoleRow(spec);
        }
    }
    static Bonuses Read(const std::shared_ptr<RoleEntity>& role) {
        return {role->GetPropertyValue(PropertyId::AttackRange), role->GetPropertyValue(PropertyId::AttackSpeedPerc),
                role->GetPropertyValue(PropertyId::AttackPerc)};
    }
    // times is how often the bonuses should be in force: 1 during the swap, 0 before and after it.
    // At 1, range must stand 2.5 above base, and at 2 it would be 5 above.
    static void ExpectBonuses(const std::shared_ptr<RoleEntity>& role, const Bonuses& base, float times) {
        const Bonuses now = Read(role);
        EXPECT_FLOAT_EQ(now.range, base.range + 2.5f * times);
        EXPECT_FLOAT_EQ(now.speed, base.speed + 0.2f * times);
        EXPECT_FLOAT_EQ(now.attack, base.attack + 0.15f * times);
    }
    static std::shared_ptr<SkillBase> Attack(const std::shared_ptr<RoleEntity>& role) {
        return role->GetAbilities().GetAttackSkill();
    }
};

TEST_F(AncientPowerTest, SwapsTheBasicAttackAndPutsItBackWhenCleared) {
    auto caster = Join(Camp::Player, "Ancient");
    const std::shared_ptr<SkillBase> own = Attack(caster);
    const Bonuses base = Read(caster);
    // A running cooldown on the caster's own attack shows two things later: that the replacement
    // does not inherit it, and that it stands still during the swap.
    own->SetCooldown(500);

    CastSpecial(caster);
    const std::shared_ptr<SkillBase> leaf = Attack(caster);
    ASSERT_NE(leaf, own);
    EXPECT_EQ(leaf->GetId(), "Leaf");
    EXPECT_EQ(leaf->GetCooldown(), 0) << "a new skill, ready";
    EXPECT_TRUE(SpecialOf<AncientPower>(caster)->IsSwapped());
    ExpectBonuses(caster, base, 1.0f);

    leaf->SetCooldown(500);
    // Two steps of 33 ms take 66 off the replacement's 500, leaving 434.
    StepWorld(2);
    EXPECT_EQ(leaf->GetCooldown(), 434) << "the replacement is ticked";
    EXPECT_EQ(own->GetCooldown(), 500) << "the saved attack waits";

    caster->GetAbilities().Clear();
    EXPECT_EQ(Attack(caster), own);
    ExpectBonuses(caster, base, 0.0f);
    // The cast relies on the "Leaf" row being of class TestAttackSkill, whose counter shows that
    // the replacement was shut down once on its way out.
    EXPECT_EQ(static_cast<TestAttackSkill&>(*leaf).deactivations, 1);
    EXPECT_EQ(static_cast<TestAttackSkill&>(*own).deactivations, 0) << "the restored attack is not deactivated";
    EXPECT_FALSE(SpecialOf<AncientPower>(caster)->IsSwapped());

    caster->GetAbilities().Clear();  // again: nothing more to give back
    EXPECT_EQ(Attack(caster), own);
    ExpectBonuses(caster, base, 0.0f);
}

TEST_F(AncientPowerTest, ADeactivationWithoutACastChangesNothing) {
    auto caster = Join(Camp::Player, "Ancient");
    const std::shared_ptr<SkillBase> own = Attack(caster);
    const Bonuses base = Read(caster);
    SpecialOf<AncientPower>(caster)->Deactivate();
    EXPECT_EQ(Attack(caster), own);
    ExpectBonuses(caster, base, 0.0f);
}

// The test never calls Clear itself, so the attack and bonuses must come back through the death
// alone.
TEST_F(AncientPowerTest, ACasterThatDiesSwappedGetsItsOwnAttackBack) {
    auto caster = Join(Camp::Player, "Ancient");
    const std::shared_ptr<SkillBase> own = Attack(caster);
    const Bonuses base = Read(caster);
    CastSpecial(caster);
    Kill(caster);
    EXPECT_EQ(Attack(caster), own);
    ExpectBonuses(caster, base, 0.0f);
}

// If the second cast saved the current attack again, it would save "Leaf" over the caster's own,
// and the Clear at the end would restore the wrong skill.
TEST_F(AncientPowerTest, ASecondCastDuringTheSwapKeepsTheOwnAttackAndStacksNothing) {
    auto caster = Join(Camp::Player, "Ancient");
    const std::shared_ptr<SkillBase> own = Attack(caster);
    const Bonuses base = Read(caster);
    CastSpecial(caster);
    const std::shared_ptr<SkillBase> leaf = Attack(caster);
    CastSpecial(caster);
    EXPECT_EQ(Attack(caster), leaf);
    ExpectBonuses(caster, base, 1.0f);
    EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "the cast is still paid for";
    EXPECT_EQ(caster->GetAbilities().GetActiveSkill()->GetCooldown(), 1000);

    caster->GetAbilities().Clear();
    EXPECT_EQ(Attack(caster), own);
    ExpectBonuses(caster, base, 0.0f);
}

// The parameters and the attack row must all prove usable before anything on the caster changes,
// since a throw halfway would leave some bonuses behind.
TEST_F(AncientPowerTest, BadDataLeavesTheCasterAsItWas) {
    for (const char* row : {"AncientShort", "AncientNoRow", "AncientBad"}) {
        SCOPED_TRACE(row);
        auto caster = Join(Camp::Player, row);
        const std::shared_ptr<SkillBase> own = Attack(caster);
        const Bonuses base = Read(caster);
        SetPower(caster, 100.0f);
        // The cast is started outside the expectation, which pins the throw to the attack point.
        // The Power is spent all the same.
        caster->TryCastSpecial();
        EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
        EXPECT_EQ(Attack(caster), own);
        ExpectBonuses(caster, base, 0.0f);
        EXPECT_FALSE(SpecialOf<AncientPower>(caster)->IsSwapped());
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        // Clearing after the failed cast must not take back bonuses that were never given.
        caster->GetAbilities().Clear();
        EXPECT_EQ(Attack(caster), own);
        ExpectBonuses(caster, base, 0.0f);
    }
}

}  // namespace
}  // namespace quillfen::test
