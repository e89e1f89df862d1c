// PrepareForBattle: which allies it readies (living, with an active skill of
// the action kind that is cooling down, never the caster), how much Power and
// cooldown they get, the random trim to the largest count, and the data cases.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/support/PrepareForBattle.h"
#include "support/SupportSkillFixture.h"

namespace quillfen::test {
namespace {

// The tests join a caster and allies whose skills are cooling down, cast, and compare the allies'
// cooldown and Power with worked-out values. The rows' "30;0.5;9" gives 30 Power, takes off half
// of the skill's base cooldown, and readies at most 9 allies. Who was readied is also counted
// through the log and the effects, which catches roles that have no value of their own to compare.
constexpr const char* Blessing = "Prefab/VFX/Blessing";

// The ninth field is the base cooldown in seconds, so these casters show 10000 ms after a cast. A
// hit effect of "0" stands for none.
std::string PrepRow(const std::string& id, const std::string& params, const std::string& hitEffect = Blessing) {
    return id + "|icon|name|desc|detail|group|PrepareForBattle|1|10|0|0|" + hitEffect + "|0|0|" + params;
}

class PrepareForBattleTest : public SupportSkillFixture {
protected:
    void SetUp() override {
        SupportSkillFixture::SetUp();
        AddPrefab(Blessing);
        // An ally's special skill of the action kind with a base cooldown of 8 s.
        AddSkillRow("Spell|icon|name|desc|detail|group|HealLight|1|8|0|0|0|0|0|0;0");
        AddSkillRow(PrepRow("Prep9", "30;0.5;9"));
        AddSkillRow(PrepRow("Prep1", "30;0.5;1"));
        AddSkillRow(PrepRow("PrepMinus", "30;0.5;-1"));
        AddSkillRow(PrepRow("PrepBad", "30;0.5;2.5"));
        AddSkillRow(PrepRow("PrepNoEffect", "30;0.5;9", "0"));
        // Each caster role bears the id of its skill row, so Join takes the same name.
        for (const char* id : {"Prep9", "Prep1", "PrepMinus", "PrepBad", "PrepNoEffect"}) Row(id, id);
        Row("Mage", "Spell");
        Row("Brute", "Skill_Attack");  // an active skill that is no action skill
        Row("Sage", "Skill_Passive");
        Row("Plain", "0");
    }
    void Row(const std::string& id, const std::string& skill) {
        RoleRowBuilder spec;
        spec.id = id;
        spec.activeSkillId = skill;
        AddRoleRow(spec);
    }
    // Starts the role at 20 Power, so a readied one shows 50. The active skill is used without a
    // check, so the row must have one; Plain and Sage are joined directly instead.
    std::shared_ptr<RoleEntity> Cooling(const std::string& row, int cooldownMs, Camp camp = Camp::Player) {
        auto role = Join(camp, row);
        role->GetAbilities().GetActiveSkill()->SetCooldown(cooldownMs);
        SetPower(role, 20.0f);
        return role;
    }
    static int Cooldown(const std::shared_ptr<RoleEntity>& role) {
        return role->GetAbilities().GetActiveSkill()->GetCooldown();
    }
    // One such line is logged for each readied ally. The text must match exactly, and the count
    // covers everything since the logs were last cleared.
    std::size_t ReadiedLines() const {
        std::size_t lines = 0;
        for (const engine::LogRecord& record : logs.Records()) {
            if (record.level == engine::LogLevel::Info && record.message == "恢复冷却") ++lines;
        }
        return lines;
    }
};

// The limit of 9 is above the two candidates, so nothing is trimmed and no random draw is taken.
TEST_F(PrepareForBattleTest, ReadiesOnlyLivingAlliesWhoseActionSkillIsCoolingDown) {
    auto caster = Join(Camp::Player, "Prep9");
    auto cooling = Cooling("Mage", 5000);
    auto ready = Cooling("Mage", 0);
    auto brute = Cooling("Brute", 5000);
    auto dead = Cooling("Mage", 5000);
    // Killed after its cooldown is set, so that being dead is all that keeps it out.
    Kill(dead);
    auto plain = Join(Camp::Player, "Plain");
    auto sage = Join(Camp::Player, "Sage");
    auto almost = Cooling("Mage", 1);
    SetPower(almost, 100.0f);
    auto foe = Cooling("Mage", 5000, Camp::Monster);
    fxEffects->spawns.clear();

    CastSpecial(caster);

    EXPECT_EQ(Cooldown(cooling), 1000) << "half the 8000 ms base taken off";
    EXPECT_FLOAT_EQ(Power(cooling), 50.0f);
    // The cut is 8000 * 0.5 = 4000 ms whatever remains: 1 - 4000 = -3999.
    EXPECT_EQ(Cooldown(almost), -3999) << "no floor: ready at once";
    EXPECT_FLOAT_EQ(Power(almost), 100.0f) << "capped at the maximum, the cooldown still cut";
    for (const auto& untouched : {ready, brute, foe}) EXPECT_FLOAT_EQ(Power(untouched), 20.0f);
    EXPECT_EQ(Cooldown(ready), 0);
    EXPECT_EQ(Cooldown(brute), 5000);
    EXPECT_EQ(Cooldown(foe), 5000);
    // The cooldown is already running when the allies are chosen, so the caster would qualify if
    // it were not left out.
    EXPECT_EQ(Cooldown(caster), 10000) << "the caster's own fresh cooldown stays";
    // The dead role, Plain and Sage have no check of their own; readying one of them would raise
    // this count.
    EXPECT_EQ(ReadiedLines(), 2u);
    ASSERT_EQ(SpawnCount(Blessing), 3) << "at the caster and at each readied ally";
    EXPECT_EQ(fxEffects->spawns[0].position, caster->GetPosition());
    EXPECT_EQ(DrawsTaken(), 0u);
}

struct ReductionCase {
    const char* name;
    int remaining;
    float coolDown;  // the ally's CoolDown value
    int expected;
};

// The cut is 8000 * 0.5 * (1 - CoolDown). At 0.25 it is 3000, so 5000 becomes 2000; at -0.5 it is
// 6000, so 9000 becomes 3000. At 20 the last factor would be -19 and lengthen the cooldown, so it
// is held at 0.
TEST_F(PrepareForBattleTest, TheCutIsTheShareOfTheBaseLessTheCoolDownFraction) {
    const ReductionCase cases[] = {
        {"no CoolDown", 5000, 0.0f, 1000},
        {"a quarter CoolDown", 5000, 0.25f, 2000},
        {"a cut past zero", 3000, 0.0f, -1000},
        {"CoolDown 1: no cut", 5000, 1.0f, 5000},
        {"CoolDown read as a fraction, not a percentage", 5000, 20.0f, 5000},
        {"a negative CoolDown cuts more", 9000, -0.5f, 3000},
    };
    for (const ReductionCase& c : cases) {
        SCOPED_TRACE(c.name);
        battleWorld->ClearRoleLists();
        auto caster = Join(Camp::Player, "Prep9");
        auto ally = Cooling("Mage", c.remaining);
        ally->GetProperties().AddValue(PropertyId::CoolDown, c.coolDown);
        // Leaves only this case's lines for the count of 1 below.
        logs.Clear();
        CastSpecial(caster);
        EXPECT_EQ(Cooldown(ally), c.expected);
        EXPECT_FLOAT_EQ(Power(ally), 50.0f) << "the Power comes whatever the cut";
        EXPECT_EQ(ReadiedLines(), 1u);
    }
}

TEST_F(PrepareForBattleTest, MoreCandidatesThanTheCountAreDrawnOutAtRandom) {
    auto caster = Join(Camp::Player, "Prep1");
    auto a = Cooling("Mage", 5000);
    auto b = Cooling("Mage", 5000);
    auto c = Cooling("Mage", 5000);
    // Picks name who is dropped, by place in the shrinking list: 1 in {a, b, c} is b, then 0 in
    // {a, c} is a. Three candidates for one place take two draws. The caster is not in the list,
    // or the places would shift.
    ScriptPicks({1, 0});  // b goes, then a: c stays
    CastSpecial(caster);
    EXPECT_EQ(DrawsTaken(), 2u);
    EXPECT_EQ(Cooldown(a), 5000);
    EXPECT_EQ(Cooldown(b), 5000);
    EXPECT_EQ(Cooldown(c), 1000);
    EXPECT_EQ(ReadiedLines(), 1u);
}

// The same ally serves all three parts and must still be at 5000 when the last one begins, so
// their order matters.
TEST_F(PrepareForBattleTest, DataCases) {
    // A negative count readies nobody (and ends).
    auto minus = Join(Camp::Player, "PrepMinus");
    auto ally = Cooling("Mage", 5000);
    // No list gets shorter than 0, let alone -1, so a trim down to the count needs another way to
    // stop; that the cast returns is part of the check.
    CastSpecial(minus);
    EXPECT_EQ(Cooldown(ally), 5000);
    EXPECT_EQ(ReadiedLines(), 0u);
    EXPECT_EQ(SpawnCount(Blessing), 1) << "the caster's effect comes whoever is readied";

    // A count that is no integer: stopped before any effect or ally change.
    fxEffects->spawns.clear();
    auto bad = Join(Camp::Player, "PrepBad");
    SetPower(bad, 100.0f);
    bad->TryCastSpecial();
    // The count is read before the effect is shown, but the cooldown and the cost were already
    // taken by the cast.
    EXPECT_THROW(Raise(bad, "AttackPoint"), SkillDataError);
    EXPECT_EQ(SpawnCount(Blessing), 0);
    EXPECT_EQ(Cooldown(ally), 5000);
    EXPECT_EQ(Cooldown(bad), 10000);
    EXPECT_FLOAT_EQ(Power(bad), 0.0f);

    // A row without a hit effect readies without showing one.
    auto plain = Join(Camp::Player, "PrepNoEffect");
    // Cleared after Join, because the last check wants no effect of any kind, not just no
    // Blessing.
    fxEffects->spawns.clear();
    CastSpecial(plain);
    EXPECT_EQ(Cooldown(ally), 1000);
    EXPECT_TRUE(fxEffects->spawns.empty());
}

}  // namespace
}  // namespace quillfen::test
