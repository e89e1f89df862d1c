// SoulTrans: the hit effect before the blow, then the living ally of least
// current Health (never the caster, the earlier on a tie) healed by parameter 2
// of the damage after defence, then the hit sound.
#include <gtest/gtest.h>

#include "battle/skills/core/SkillDataError.h"
#include "battle/skills/strike/StrikeCastFixture.h"

namespace quillfen::test {
namespace {

// Casts SoulTrans on a small board and checks who is healed, by how much, and how far a cast gets
// when a parameter is malformed. A test calls Aimed first, which sets the shared caster and
// target, then Ally for further roles, then Strike to run the whole cast. The order of the Ally
// calls counts, because a tie is settled by it. Results are read from Health and from the
// fixture's records of popups, effects and sounds.
class SoulTransTest : public StrikeCastFixture {
protected:
    void SetUp() override {
        StrikeCastFixture::SetUp();
        // 50 + 100 x 1.5 = 200, no defence: each cast passes on 100.
        AddCaster("Caster", "SoulTrans", "50;1.5;0.5");
        AddCaster("BadShare", "SoulTrans", "50;1.5;half");
        AddCaster("BadBase", "SoulTrans", "fifty;1.5;0.5");
        // Maxima of 2000 and 300 let a role be low in points yet full, or higher in points yet
        // badly wounded.
        RoleRowBuilder big;
        big.health = 2000;
        AddRow("Big", big);
        RoleRowBuilder small;
        small.health = 300;
        AddRow("Small", small);
    }
    void Aimed(const std::string& row = "Caster", Camp camp = Camp::Player) {
        caster = SpawnRole(camp, {}, row);
        target = SpawnRole(camp == Camp::Player ? Camp::Monster : Camp::Player, {1.0f, 0.0f, 0.0f});
        Aim(caster, target);
    }
    // The wound is the gap to the row's maximum, so health must not exceed it: "Big" at 250 loses
    // 1750 of its 2000.
    std::shared_ptr<RoleEntity> Ally(const std::string& row, float health, Camp camp = Camp::Player) {
        auto ally = SpawnRole(camp, {}, row);
        Wound(ally, MaxHealth(ally) - health);
        return ally;
    }
    std::shared_ptr<RoleEntity> caster;
    std::shared_ptr<RoleEntity> target;
};

TEST_F(SoulTransTest, HealsTheAllyOfLeastCurrentHealthTheEarlierOnATie) {
    Aimed();
    Wound(caster, 900.0f);  // the weakest of the side, but never a candidate
    auto fallen = Ally("Hero", 10.0f);
    Kill(fallen);  // still in the list, and skipped
    auto a = Ally("Small", 300.0f);
    auto b = Ally("Big", 250.0f);
    auto c = Ally("Hero", 250.0f);
    popups.clear();
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_FLOAT_EQ(Health(b), 350.0f);
    EXPECT_FLOAT_EQ(Health(c), 250.0f);
    EXPECT_FLOAT_EQ(Health(a), 300.0f);
    EXPECT_FLOAT_EQ(Health(caster), 100.0f);
    EXPECT_EQ(HealTexts(), (std::vector<std::string>{"+100"}));
    // An assertion, not an expectation, because the two indexed reads below need both entries to
    // exist.
    ASSERT_EQ(fxEffects->spawns.size(), 2u);
    EXPECT_EQ(fxEffects->spawns[0].path, HitEffect) << "the effect comes before the heal";
    EXPECT_EQ(fxEffects->spawns[1].path, HealEffect);
    EXPECT_EQ(HitSounds(), 1);
}

// "Small" is full at 300 of 300, while "Big" has 400 of 2000, a fifth. Choosing by share would
// heal "Big" to 500.
TEST_F(SoulTransTest, OnlyCurrentHealthCountsNotTheShareOfTheMaximum) {
    Aimed();
    auto full = Ally("Small", 300.0f);
    auto wounded = Ally("Big", 400.0f);
    Strike(caster);
    EXPECT_EQ(HealTexts(), (std::vector<std::string>{"+100"}));
    EXPECT_FLOAT_EQ(Health(full), 300.0f) << "healed, and held at its maximum";
    EXPECT_FLOAT_EQ(Health(wounded), 400.0f);
}

TEST_F(SoulTransTest, AloneOnItsSideItStrikesAndSoundsButHealsNobody) {
    Aimed();
    Wound(caster, 500.0f);
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(target), 800.0f);
    EXPECT_FLOAT_EQ(Health(caster), 500.0f);
    EXPECT_EQ(HealPopups(), 0);
    EXPECT_EQ(HitSounds(), 1);
}

// The player at 100 is weaker than the monster at 600, so a choice that ignored the camp would
// heal the wrong role.
TEST_F(SoulTransTest, AMonsterHealsAMonster) {
    Aimed("Caster", Camp::Monster);
    auto player = Ally("Hero", 100.0f, Camp::Player);
    auto monster = Ally("Hero", 600.0f, Camp::Monster);
    Strike(caster);
    EXPECT_FLOAT_EQ(Health(monster), 700.0f);
    EXPECT_FLOAT_EQ(Health(player), 100.0f);
}

// The target has 40 Health left when the blow of 200 lands. The ally gains 0.5 x 200 = 100, not
// 0.5 x 40 = 20.
TEST_F(SoulTransTest, AKillingBlowPassesOnTheWholeDamage) {
    Aimed();
    Wound(target, 960.0f);
    auto ally = Ally("Hero", 500.0f);
    Strike(caster);
    EXPECT_TRUE(target->IsDead());
    EXPECT_FLOAT_EQ(Health(ally), 600.0f);
}

TEST_F(SoulTransTest, AMalformedShareStopsBeforeTheEffectAMalformedBaseAfterIt) {
    Aimed("BadShare");
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_TRUE(fxEffects->spawns.empty());
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);

    // The second cast gets an empty board. The effect record needs no clearing, since it was just
    // found empty, so the single hit effect below belongs to this cast.
    world.playerRoles.clear();
    world.monsterRoles.clear();
    Aimed("BadBase");
    EXPECT_THROW(Strike(caster), SkillDataError);
    EXPECT_EQ(HitEffectsAt().size(), 1u);
    EXPECT_FLOAT_EQ(Health(target), 1000.0f);
    EXPECT_EQ(HitSounds(), 0);
}

}  // namespace
}  // namespace quillfen::test
