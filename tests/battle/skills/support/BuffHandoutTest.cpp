// BattleRoar, Envenomed and NaturalWill hand one buff of a row to roles of the
// caster's side: who gets it, in which order, how many draws of the shared
// random source the choice takes, and what bad data leaves behind.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/core/SkillDataError.h"
#include "support/SupportSkillFixture.h"

namespace quillfen::test {
namespace {

// Casts three buff-giving skills with scripted random picks and compares the roles that received
// the buff, in order, with a table. Each entry here pairs a row id with a skill class and its
// parameters, split at the bar, and SetUp makes a skill row and a role row from it. Line then
// builds the board for one case, and a test sets Health, deaths and picks before it casts. The
// number of draws is checked too, because the random source is shared and an extra draw would
// shift later results.
constexpr const char* Casters[][2] = {
    {"Roar0", "BattleRoar|0;Buff_Cheer"},          {"RoarMinus", "BattleRoar|-2;Buff_Cheer"},
    {"Roar1", "BattleRoar|1;Buff_Cheer"},          {"Roar2", "BattleRoar|2;Buff_Cheer"},
    {"Roar3", "BattleRoar|3;Buff_Cheer"},          {"Roar9", "BattleRoar|9;Buff_Cheer"},
    {"RoarNoBuff", "BattleRoar|2"},                {"RoarNoRow", "BattleRoar|2;Buff_Nowhere"},
    {"RoarBadCount", "BattleRoar|two;Buff_Cheer"}, {"Venom0", "Envenomed|Buff_Cheer;0"},
    {"VenomMinus", "Envenomed|Buff_Cheer;-2"},     {"Venom1", "Envenomed|Buff_Cheer;1"},
    {"Venom3", "Envenomed|Buff_Cheer;3"},          {"Venom9", "Envenomed|Buff_Cheer;9"},
    {"VenomNoCount", "Envenomed|Buff_Cheer"},      {"VenomNoRow", "Envenomed|Buff_Nowhere;2"},
    {"Will0", "NaturalWill|0"},                    {"Will0NoRow", "NaturalWill|0;Buff_Nowhere"},
    {"Will1", "NaturalWill|1;Buff_Cheer"},         {"Will3", "NaturalWill|3;Buff_Cheer"},
    {"Will9", "NaturalWill|9;Buff_Cheer"},         {"WillNoBuff", "NaturalWill|2"},
    {"WillNoRow", "NaturalWill|2;Buff_Nowhere"},   {"WillHalf", "NaturalWill|1.5;Buff_Cheer"},
};

class BuffHandoutTest : public SupportSkillFixture {
protected:
    void SetUp() override {
        SupportSkillFixture::SetUp();
        AddBuffRow(BuffRow("Buff_Cheer", "Cheer", "OrderedBuff", 5.0f));
        for (const auto& [id, spec] : Casters) {
            const std::string text = spec;
            // Only the first bar separates: "BattleRoar|2;Buff_Cheer" gives the class "BattleRoar"
            // and the parameters "2;Buff_Cheer". A table entry must therefore contain a bar.
            const std::size_t bar = text.find('|');
            AddSkillRow(SkillRow(id, text.substr(0, bar), 1, 0, text.substr(bar + 1)));
            RoleRowBuilder role;
            role.id = id;
            role.activeSkillId = id;
            AddRoleRow(role);
        }
    }

    // The caster, then `allies` roles of its camp, then one role of the other camp.
    void Line(const std::string& casterRow, Camp camp, int allies) {
        battleWorld->ClearRoleLists();
        caster = Join(camp, casterRow);
        others.clear();
        for (int i = 0; i < allies; ++i) others.push_back(Join(camp));
        decoy = Join(camp == Camp::Player ? Camp::Monster : Camp::Player);
        SetHealth(decoy, 10.0f);  // wounded, yet never of the caster's side
        buffed.clear();
    }
    // Turns table indices into the pointers that the buffed record holds, keeping their order. An
    // index must be below the number of allies given to Line.
    std::vector<const RoleEntity*> Roles(const std::vector<int>& indices) const {
        std::vector<const RoleEntity*> roles;
        for (int i : indices) roles.push_back(i < 0 ? caster.get() : others[static_cast<std::size_t>(i)].get());
        return roles;
    }

    std::shared_ptr<RoleEntity> caster;
    std::vector<std::shared_ptr<RoleEntity>> others;
    std::shared_ptr<RoleEntity> decoy;
};

struct HandoutCase {
    const char* name;
    const char* row;
    // Each pick is a position among the candidates still left, not a fixed ally. With allies 0, 1,
    // 2 and picks 1, 1, the first takes ally 1, leaving 0 and 2, and the second takes ally 2.
    std::vector<std::uint32_t> picks;
    std::vector<int> expected;  // indices into the allies, -1 the caster
    // May exceed the number of buffs given, as a draw that falls on a dead role is still spent.
    std::size_t draws;
    Camp camp = Camp::Player;
    int allies = 3;
    int dead = -1;              // an ally that died and is still listed
    std::vector<float> health = {};  // the allies' current Health, in order; empty: all full
    float casterHealth = 1000.0f;
};

TEST_F(BuffHandoutTest, WhoGetsTheBuffAndHowManyDrawsItTakes) {
    // Full lists show how the skills differ. BattleRoar draws nothing when its count covers all
    // allies, while Envenomed still draws three times for three allies, even for the last one
    // left. In the NaturalWill fallback the candidates are the caster and allies 0, 1, 2, so picks
    // 3, 0, 0, 0 give ally 2, the caster, ally 0 and ally 1.
    const HandoutCase cases[] = {
        // BattleRoar: the drawn allies in the order of drawing, then the caster.
        {"roar: count 0", "Roar0", {}, {-1}, 0},
        {"roar: a negative count", "RoarMinus", {}, {-1}, 0},
        {"roar: one of three", "Roar1", {2}, {2, -1}, 1},
        {"roar: two, each drawn once", "Roar2", {1, 1}, {1, 2, -1}, 2},
        {"roar: as many as there are: all in list order, no draw", "Roar3", {}, {0, 1, 2, -1}, 0},
        {"roar: more than there are", "Roar9", {}, {0, 1, 2, -1}, 0},
        {"roar: alone", "Roar1", {}, {-1}, 0, Camp::Player, 0},
        {"roar: a listed dead ally gets nothing", "Roar3", {}, {0, 2, -1}, 0, Camp::Player, 3, 1},
        {"roar: a monster roars for monsters", "Roar1", {0}, {0, -1}, 1, Camp::Monster},
        // Envenomed: the caster first, then the world's picks.
        {"venom: count 0", "Venom0", {}, {-1}, 0},
        {"venom: a negative count", "VenomMinus", {}, {-1}, 0},
        {"venom: one of three", "Venom1", {2}, {-1, 2}, 1},
        {"venom: all three, in random order", "Venom3", {2, 0, 0}, {-1, 2, 0, 1}, 3},
        {"venom: more than there are", "Venom9", {1, 1, 0}, {-1, 1, 2, 0}, 3},
        {"venom: alone", "Venom9", {}, {-1}, 0, Camp::Player, 0},
        {"venom: a picked dead ally gets nothing", "Venom1", {1}, {-1}, 1, Camp::Player, 3, 1},
        {"venom: a monster poisons monsters", "Venom1", {1}, {-1, 1}, 1, Camp::Monster},
        // NaturalWill: drawn among the wounded of the side, else among the whole side.
        {"will: only the wounded, however large the count", "Will3", {0}, {1}, 1, Camp::Player, 3, -1,
         {1000.0f, 400.0f, 1000.0f}},
        {"will: a fraction of a point counts as wounded", "Will3", {0}, {0}, 1, Camp::Player, 3, -1,
         {999.5f, 1000.0f, 1000.0f}},
        {"will: the wounded caster is a candidate", "Will1", {0}, {-1}, 1, Camp::Player, 3, -1,
         {400.0f, 1000.0f, 1000.0f}, 300.0f},
        {"will: nobody wounded: the whole side, caster included", "Will9", {3, 0, 0, 0}, {2, -1, 0, 1}, 4},
        {"will: a dead role drawn in the fallback gets nothing", "Will1", {2}, {}, 1, Camp::Player, 3, 1},
        {"will: the dead are never wounded", "Will3", {0}, {2}, 1, Camp::Player, 3, 0,
         {100.0f, 1000.0f, 500.0f}},
        {"will: count 0 reads no buff id", "Will0", {}, {}, 0},
        {"will: count 0 never looks the id up", "Will0NoRow", {}, {}, 0},
        {"will: a monster heartens monsters", "Will1", {0}, {2}, 1, Camp::Monster, 3, -1,
         {1000.0f, 1000.0f, 10.0f}},
    };
    for (const HandoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Line(c.row, c.camp, c.allies);
        for (std::size_t i = 0; i < c.health.size(); ++i) SetHealth(others[i], c.health[i]);
        SetHealth(caster, c.casterHealth);
        // The kill follows the Health settings, so an ally listed with 100 Health and marked dead
        // ends up dead and cannot count as wounded.
        if (c.dead >= 0) Kill(others[static_cast<std::size_t>(c.dead)]);
        ScriptPicks(c.picks);
        sounds.clear();

        CastSpecial(caster);

        // Compared as whole vectors, so a wrong order or a role buffed twice fails as well as a
        // wrong choice.
        EXPECT_EQ(buffed, Roles(c.expected));
        EXPECT_EQ(DrawsTaken(), c.draws);
        EXPECT_EQ(decoy->GetAbilities().GetBuffCount(), 0u);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f);
        EXPECT_EQ(caster->GetAbilities().GetActiveSkill()->GetCooldown(), 1000);
        const bool will = std::string(c.row).starts_with("Will");
        // This holds for NaturalWill even when its count is 0 or its pick is dead: the sound does
        // not depend on anyone getting the buff.
        EXPECT_EQ(!sounds.empty() && sounds.back() == "HitSound", will) << "only NaturalWill plays its hit sound";
    }
}

// Two allies with a count of 3 need no draw, so all three roles get the buff and no picks have to
// be scripted.
TEST_F(BuffHandoutTest, EveryRoleGetsABuffOfItsOwnAndANewCastReplacesIt) {
    Line("Roar3", Camp::Player, 2);
    CastSpecial(caster);
    // This is a plain pointer. It is read again after the second cast but before the next step,
    // while the replaced buff is still listed, and must not be used after that step.
    BuffBase* first = caster->GetAbilities().FindBuffByGroup("Cheer");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(others[0]->GetAbilities().FindBuffByGroup("Cheer"), first);
    StepWorld(30);
    CastSpecial(caster);
    EXPECT_TRUE(first->IsRemoved());
    StepWorld();
    EXPECT_EQ(caster->GetAbilities().GetBuffCount(), 1u);
    // The new buff has lived one step: 5000 - 33 = 4967. The first one, kept alive, would have
    // lost 31 steps and stood at 3977.
    EXPECT_EQ(caster->GetAbilities().FindBuffByGroup("Cheer")->GetRemainingMs(), 5000 - 33);
}

// draws tells how far the cast got before the bad value was noticed, which fixes the order in
// which each skill reads its parameters.
struct ErrorCase {
    const char* name;
    const char* row;
    bool throws;
    std::size_t draws;
};

TEST_F(BuffHandoutTest, BadDataGivesTheBuffToNobody) {
    // A bad count stops a skill before its first draw. BattleRoar completes both draws before its
    // buff id fails, whereas NaturalWill fails after one, so it resolves the id once the first
    // role is drawn. Envenomed does not throw on an unknown buff id: it makes its two draws and
    // logs the problem.
    const ErrorCase cases[] = {
        {"roar: no buff id", "RoarNoBuff", true, 2},
        {"roar: a buff id without a row", "RoarNoRow", true, 2},
        {"roar: a count that is no integer", "RoarBadCount", true, 0},
        {"venom: no count", "VenomNoCount", true, 0},
        {"venom: a buff id without a row", "VenomNoRow", false, 2},
        {"will: no buff id", "WillNoBuff", true, 1},
        {"will: a buff id without a row", "WillNoRow", true, 1},
        {"will: a fractional count", "WillHalf", true, 0},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Line(c.row, Camp::Player, 3);
        // Two wounded allies give NaturalWill as many candidates as its count of 2. A single draw
        // therefore means that it stopped at the bad id, not that it ran out of roles.
        SetHealth(others[1], 10.0f);
        SetHealth(others[2], 10.0f);
        ScriptPicks({});
        logs.Clear();
        SetPower(caster, 100.0f);
        caster->TryCastSpecial();
        if (c.throws) {
            EXPECT_THROW(Raise(caster, "AttackPoint"), SkillDataError);
        } else {
            EXPECT_NO_THROW(Raise(caster, "AttackPoint"));
            // The exact message is counted, so other log lines do not matter. The caster and two
            // picked allies would make three lines if the row were looked up for each role.
            std::size_t lines = 0;
            for (const engine::LogRecord& record : logs.Records()) {
                if (record.message == "Buff cfg not found with id Buff_Nowhere") ++lines;
            }
            EXPECT_EQ(lines, 1u) << "logged once, not per role";
        }
        // The caster is covered too, which matters for Envenomed, as it serves the caster before
        // the others.
        EXPECT_TRUE(buffed.empty());
        EXPECT_EQ(DrawsTaken(), c.draws);
        EXPECT_FLOAT_EQ(Power(caster), 0.0f) << "the cost stays spent";
    }
}

}  // namespace
}  // namespace quillfen::test
