// The fate effects at fight start: exactly the reached step of each fate
// takes effect, member, ally and foe buffs with their tests for a buff
// already there, survive steps doing nothing, and the magic charge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/role/PropertyId.h"
#include "battle/skills/core/PassiveSkill.h"
#include "config/FateEffectType.h"
#include "engine/core/Random.h"
#include "support/FateFixture.h"
#include "support/ScopedRandom.h"

namespace quillfen::test {
namespace {

// Puts roles on the two sides, starts the fight and checks which buffs or how much Power each one
// ended up with. The fixture's SetUp writes a small table of fates, each built for one rule, and
// roles that name them in up to three columns. Field has to come before FightStart, since the
// fates are counted from the fighters at that point. The tests of the charge script the shared
// random source or call the effect system directly, so that a count or kind can be tried without a
// fate row.
constexpr int Member = static_cast<int>(FateEffectType::FateMemberBuff);
constexpr int Ally = static_cast<int>(FateEffectType::AllyBuff);
constexpr int Foe = static_cast<int>(FateEffectType::FoeBuff);
constexpr int Survive = static_cast<int>(FateEffectType::SurviveRewards);
constexpr int Magic = static_cast<int>(FateEffectType::MaigcEffect);

// A real passive skill, as the charge tells them apart by their base class.
class FatePassiveSkill : public PassiveSkill {
public:
    // The same text is the class name in the skill row added in SetUp, which is how the row leads
    // to this class.
    static constexpr std::string_view ClassName = "FatePassiveSkill";
};

class FateEffectsTest : public FateFixture {
protected:
    void SetUp() override {
        FateFixture::SetUp();
        SkillBase::Factory().Register<FatePassiveSkill>();
        AddSkillRow(SkillRow("Skill_RealPassive", "FatePassiveSkill"));
        AddBuffRow(BuffRow("BuffA", "GroupA", "TestStatBuff", 0.0f));
        AddBuffRow(BuffRow("BuffB", "GroupB", "TestStatBuff", 0.0f));
        // Two steps of the same kind with different buffs, so the buff found on a role tells which
        // step was taken.
        AddFateRow("Guard", {{Ally, 2, "BuffA"}, {Ally, 4, "BuffB"}});
        AddFateRow("Ward", {{Ally, 1, "BuffA"}});
        AddFateRow("Oath", {{Member, 1, "BuffA"}});
        AddFateRow("Hex", {{Foe, 1, "BuffB"}});
        // The lower step would give a visible buff, so a role without one shows that reaching the
        // second step leaves the first unused.
        AddFateRow("Loot", {{Member, 1, "BuffA"}, {Survive, 2, "1,5"}});
        AddFateRow("Ghost", {{Member, 1, "NoSuchBuff"}});
        // The text is a kind and a count: kind 0 is the charge, here for up to three roles.
        AddFateRow("Spark", {{Magic, 1, "0,3"}});
        AddFateRow("Dud", {{Magic, 1, "1,3"}});
        AddFateRow("Garbled", {{Magic, 1, "x"}});
        for (int i = 1; i <= 4; ++i) AddFateRole("G" + std::to_string(i), "Guard||");
        // Naming two ally fates that give the same BuffA lets one role set off the check for a
        // buff already there.
        AddFateRole("Warden", "Ward|Guard|");
        AddFateRole("Sworn", "Oath||");
        AddFateRole("SwornTwice", "Oath|Oath|");
        AddFateRole("Plain", "||");
        AddFateRole("Witch", "Hex||");
        AddFateRole("L1", "Loot||");
        AddFateRole("L2", "Loot||");
        AddFateRole("Haunt", "Ghost||");
        AddFateRole("Mage", "Spark||", "Skill_Special");
        AddFateRole("Caster", "||", "Skill_Special");
        AddFateRole("Monk", "||", "Skill_RealPassive");
        AddFateRole("Bare", "||");
        AddFateRole("Jester", "Dud|Garbled|");
    }
    // Reads the current amount, which starts at 0 and is what a charge fills, not the property's
    // full value.
    static float Power(const RoleEntity& role) { return role.GetCurrentValue(PropertyId::Power); }
};

TEST_F(FateEffectsTest, OnlyTheReachedStepTakesEffect) {
    std::vector<std::shared_ptr<RoleEntity>> guards;
    // Four different role ids are needed, because copies of one role count as a single member and
    // would stop short of the step at 4.
    for (int i = 1; i <= 4; ++i) guards.push_back(Field(Camp::Player, "G" + std::to_string(i)));
    FightStart();
    for (const auto& guard : guards) {
        EXPECT_EQ(BuffCount(*guard, "BuffB"), 1);
        EXPECT_EQ(BuffCount(*guard, "BuffA"), 0) << "the step below is not applied as well";
    }
}

TEST_F(FateEffectsTest, AMemberBuffGoesToEveryRoleOfTheFateEachItsOwn) {
    const auto sworn = Field(Camp::Player, "Sworn");
    // Naming Oath twice puts this role into the fate's role list twice, so the member buff is
    // handed to it twice.
    const auto twice = Field(Camp::Player, "SwornTwice");
    const auto plain = Field(Camp::Player, "Plain");
    FightStart();
    EXPECT_EQ(BuffCount(*sworn, "BuffA"), 1);
    EXPECT_EQ(BuffCount(*twice, "BuffA"), 1) << "given twice, the group rule keeps one";
    EXPECT_EQ(BuffCount(*plain, "BuffA"), 0);
    // Each of the two holds a single buff, so first and last are the same position; different
    // pointers show that the roles do not share one buff object.
    EXPECT_NE(sworn->GetAbilities().GetBuffs()[0], twice->GetAbilities().GetBuffs().back());
}

TEST_F(FateEffectsTest, AnAllyBuffSkipsRolesThatAlreadyCarryIt) {
    const auto warden = Field(Camp::Player, "Warden");
    const auto plain = Field(Camp::Player, "Plain");
    const auto foe = Field(Camp::Monster, "Plain");
    // Warden and G1 make two members of Guard, just enough for its BuffA step.
    Field(Camp::Player, "G1");
    FightStart();  // Ward (1 member) gives BuffA first, then Guard (Warden and G1) would give it again
    EXPECT_EQ(BuffCount(*warden, "BuffA"), 1);
    EXPECT_EQ(BuffCount(*plain, "BuffA"), 1) << "allies outside the fate get it too";
    EXPECT_EQ(warden->GetAbilities().GetBuffCount(), 1u) << "the second fate added nothing";
    EXPECT_EQ(BuffCount(*foe, "BuffA"), 0);
}

TEST_F(FateEffectsTest, AFoeBuffGoesToTheOpposingSideOfTheFatesCamp) {
    const auto witch = Field(Camp::Player, "Witch");
    const auto foe = Field(Camp::Monster, "Plain");
    // A witch on each side gives both camps a Hex entry of their own. The player's witch can only
    // be hexed by the monsters' entry, as her own fate aims at the other side.
    const auto enemyWitch = Field(Camp::Monster, "Witch");
    FightStart();
    EXPECT_EQ(BuffCount(*foe, "BuffB"), 1) << "the player's witch hexes the monsters";
    EXPECT_EQ(BuffCount(*enemyWitch, "BuffB"), 1);
    EXPECT_EQ(BuffCount(*witch, "BuffB"), 1) << "the enemy witch hexes the player side";
}

TEST_F(FateEffectsTest, AReachedSurviveStepHasNoEffectAtFightStartNorDoItsLowerSteps) {
    const auto first = Field(Camp::Player, "L1");
    // Two different Loot roles reach the step at 2, which pays after the fight and does nothing
    // now.
    const auto second = Field(Camp::Player, "L2");
    FightStart();
    EXPECT_EQ(first->GetAbilities().GetBuffCount(), 0u);
    EXPECT_EQ(second->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(FateEffectsTest, ABuffIdWithoutARowGivesNothing) {
    const auto haunt = Field(Camp::Player, "Haunt");
    FightStart();
    // The step itself is reached with one member, so the error comes from the buff lookup and not
    // from a count that was too low.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Buff cfg not found with id NoSuchBuff"));
    EXPECT_EQ(haunt->GetAbilities().GetBuffCount(), 0u);
}

TEST_F(FateEffectsTest, TheChargeGivesPowerToAtMostCountRolesWithoutPassives) {
    // Draws: index 1 of [Mage, Caster, Bare], then index 0 of [Mage, Bare], then index 0 of [Bare].
    ScopedRandom random(std::make_unique<engine::ScriptedRandom>(
        std::vector<std::uint32_t>{engine::ScriptedRandom::ForIntOffset(1), engine::ScriptedRandom::ForIntOffset(0),
                                   engine::ScriptedRandom::ForIntOffset(0)}));
    // The order of these calls is the order of the candidate list that the scripted draws index.
    // Monk is left out for his passive, so the list is Mage, Caster, Bare: offset 1 takes Caster,
    // offset 0 takes Mage, and the last draw takes Bare. A chosen role leaves the list, so nobody
    // is charged twice.
    const auto mage = Field(Camp::Player, "Mage");
    const auto monk = Field(Camp::Player, "Monk");
    const auto caster = Field(Camp::Player, "Caster");
    const auto bare = Field(Camp::Player, "Bare");
    // Has the same skill as the player's Caster, so only the camp can keep it from being charged.
    const auto enemy = Field(Camp::Monster, "Caster");
    FightStart();
    EXPECT_FLOAT_EQ(Power(*caster), 100.0f);
    EXPECT_FLOAT_EQ(Power(*mage), 100.0f);
    EXPECT_FLOAT_EQ(Power(*bare), 100.0f) << "a role without an active skill is a candidate";
    EXPECT_FLOAT_EQ(Power(*monk), 0.0f) << "a passive skill is never charged";
    EXPECT_FLOAT_EQ(Power(*enemy), 0.0f) << "only the fate's own side";
}

TEST_F(FateEffectsTest, AChargeOfMoreRolesThanCandidatesChargesEachOnce) {
    ScopedRandom random(
        std::make_unique<engine::ScriptedRandom>(std::vector<std::uint32_t>{engine::ScriptedRandom::ForIntOffset(0)}));
    const auto mage = Field(Camp::Player, "Mage");
    const auto caster = Field(Camp::Player, "Caster");
    // An empty role gains 100 from a charge, so without the cap this one would end at 150.
    mage->GetProperties().AddCurrentValue(PropertyId::Power, 50.0f);
    // Asks for three roles when two stand. The call takes just the count text, as the kind has
    // already been split off by then.
    fateEffects->ChargeRandomRoles(Camp::Player, "3");
    EXPECT_FLOAT_EQ(Power(*mage), 100.0f) << "capped at the Power value";
    EXPECT_FLOAT_EQ(Power(*caster), 100.0f);
}

struct MagicCase {
    std::int32_t kind;
    std::string value;
};

TEST_F(FateEffectsTest, OtherMagicKindsAndCountsOfNoneChargeNobody) {
    const auto caster = Field(Camp::Player, "Caster");
    // The first two rows have a good count but a kind other than 0; the last three have the right
    // kind but a count of 0, below 0, or not a number. One caster goes through all five, so a
    // charge given by any row would stay visible.
    for (const MagicCase& c : std::vector<MagicCase>{{1, "3"}, {-1, "3"}, {0, "0"}, {0, "-2"}, {0, "many"}}) {
        fateEffects->ApplyMagicEffect(Camp::Player, c.kind, c.value);
        EXPECT_FLOAT_EQ(Power(*caster), 0.0f) << c.kind << "," << c.value;
    }
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "not an integer: \"many\""));
}

TEST_F(FateEffectsTest, AMagicStepOfAnotherKindOrAGarbledTextDoesNothing) {
    // One role carries both fates, so a single fight start runs both: Dud's text splits well but
    // has kind 1, and Garbled's has no comma to split at.
    const auto jester = Field(Camp::Player, "Jester");
    // Qualifies for a charge, so a Power of 0 here means that none was given, not that nobody
    // could take it.
    const auto caster = Field(Camp::Player, "Caster");
    FightStart();
    EXPECT_FLOAT_EQ(Power(*caster), 0.0f);
    EXPECT_FLOAT_EQ(Power(*jester), 0.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "magic text that is not \"kind,value\": \"x\""));
}

}  // namespace
}  // namespace quillfen::test
