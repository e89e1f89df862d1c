// Taunt: the caster heals a share of its missing Health, then wears the buff
// of its row; a new cast replaces the old buff; a dead caster gets neither;
// bad data stops the cast where it is met.
#include <optional>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/support/Taunt.h"
#include "support/SupportSkillFixture.h"

namespace quillfen::test {
namespace {

class TauntTest : public SupportSkillFixture {
protected:
    void SetUp() override {
        SupportSkillFixture::SetUp();
        AddBuffRow(BuffRow("Buff_Taunt_T", "Taunt", "TestStatBuff", 4.0f));
        AddSkillRow(SkillRow("TauntHalf", "Taunt", 1, 0, "Buff_Taunt_T;0.5"));
        AddSkillRow(SkillRow("TauntAll", "Taunt", 1, 0, "Buff_Taunt_T;1"));
        AddSkillRow(SkillRow("TauntNoRow", "Taunt", 1, 0, "Buff_Nowhere;0.5"));
        AddSkillRow(SkillRow("TauntShort", "Taunt", 1, 0, "Buff_Taunt_T"));
        for (const char* skill : {"TauntHalf", "TauntAll", "TauntNoRow", "TauntShort"}) {
            RoleRowBuilder spec;
            spec.id = std::string("With") + skill;
            spec.activeSkillId = skill;
            AddRoleRow(spec);
        }
    }
    static TestStatBuff* TauntOn(const std::shared_ptr<RoleEntity>& role) {
        return dynamic_cast<TestStatBuff*>(role->GetAbilities().FindActiveBuffByGroup("Taunt"));
    }
};

TEST_F(TauntTest, HealsAShareOfTheMissingHealthThenBuffsTheCaster) {
    auto caster = Join(Camp::Player, "WithTauntHalf");
    auto ally = Join(Camp::Player);
    SetHealth(caster, 400.0f);
    SetHealth(ally, 100.0f);
    CastSpecial(caster);
    EXPECT_FLOAT_EQ(Health(caster), 700.0f);
    EXPECT_EQ(popups.back().text, "+300");
    ASSERT_NE(TauntOn(caster), nullptr);
    EXPECT_EQ(TauntOn(caster)->GetRemainingMs(), 4000);
    EXPECT_EQ(TauntOn(ally), nullptr) << "only the caster wears it";
    EXPECT_FLOAT_EQ(Health(ally), 100.0f);

    // Again while it runs: the old buff is replaced, the new one starts afresh.
    StepWorld(10);
    TestStatBuff* first = TauntOn(caster);
    CastSpecial(caster);
    EXPECT_EQ(first->lastReplaced, std::optional<bool>(true));
    EXPECT_NE(TauntOn(caster), first);
    StepWorld();  // the replaced buff leaves the list
    EXPECT_EQ(caster->GetAbilities().GetBuffCount(), 1u);
    EXPECT_EQ(TauntOn(caster)->GetRemainingMs(), 4000 - 33);
}

struct HealCase {
    const char* name;
    const char* row;
    float before;
    float after;
    const char* number;
};

TEST_F(TauntTest, TheHealCases) {
    const HealCase cases[] = {
        {"full Health: healed by 0, still shown", "WithTauntHalf", 1000.0f, 1000.0f, "+0"},
        {"a share of 1 fills it up", "WithTauntAll", 1.0f, 1000.0f, "+999"},
        {"above the maximum: no negative heal, the cap of a heal", "WithTauntHalf", 1200.0f, 1000.0f, "+0"},
    };
    for (const HealCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto caster = Join(Camp::Player, c.row);
        SetHealth(caster, c.before);
        popups.clear();
        CastSpecial(caster);
        EXPECT_FLOAT_EQ(Health(caster), c.after);
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back().text, c.number);
        EXPECT_GT(SpawnCount(std::string(RoleEntity::HealEffectPath)), 0);
        EXPECT_NE(TauntOn(caster), nullptr);
    }
}

TEST_F(TauntTest, ADeadCasterGetsNoHealAndNoBuff) {
    auto caster = Join(Camp::Player, "WithTauntHalf");
    SetHealth(caster, 400.0f);
    Kill(caster);
    popups.clear();
    SpecialOf<Taunt>(caster)->OnAttackPoint();  // the death cleared the cast's hook; run it by hand
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(caster->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(TauntTest, BadDataStopsTheCastWhereItIsMet) {
    // A buff id without a row: the heal stands, no buff.
    auto noRow = Join(Camp::Player, "WithTauntNoRow");
    SetHealth(noRow, 400.0f);
    SetPower(noRow, 100.0f);
    noRow->TryCastSpecial();
    EXPECT_THROW(Raise(noRow, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Health(noRow), 700.0f);
    EXPECT_EQ(noRow->GetAbilities().GetBuffCount(), 0u);

    // No share: neither heal nor buff, the cost spent.
    auto shortRow = Join(Camp::Player, "WithTauntShort");
    SetHealth(shortRow, 400.0f);
    SetPower(shortRow, 100.0f);
    shortRow->TryCastSpecial();
    EXPECT_THROW(Raise(shortRow, "AttackPoint"), SkillDataError);
    EXPECT_FLOAT_EQ(Health(shortRow), 400.0f);
    EXPECT_EQ(shortRow->GetAbilities().GetBuffCount(), 0u);
    EXPECT_FLOAT_EQ(Power(shortRow), 0.0f);
    EXPECT_EQ(shortRow->GetAbilities().GetActiveSkill()->GetCooldown(), 1000);
}

}  // namespace
}  // namespace quillfen::test
