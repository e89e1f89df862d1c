// A small fight on the real behaviour states with the real basic attack: a
// knight wearing StoneSkin and an ogre walk to each other and trade melee
// strikes on their attack animations' "AttackPoint" events, paced by the
// attack interval, until the ogre dies. Declared outcome: the knight wins with
// three strikes, its armour softening every blow it takes.
#include <gtest/gtest.h>

#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/skills/passive/StoneSkin.h"
#include "battle/states/UnitDeadState.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

class SkillFight : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        RegisterSkillClasses();
        AddSkillRow(SkillRow("Melee", "MeleeAttack"));
        AddSkillRow(SkillRow("Stone", "StoneSkin", 1, 0, "40"));
        RoleRowBuilder knight = RowOf("Knight", "Melee", "Stone");
        knight.attack = 250;
        knight.attackRange = 1.5f;
        AddRoleRow(knight);
        RoleRowBuilder ogre = RowOf("Ogre", "Melee");
        ogre.health = 600;
        ogre.attackRange = 1.5f;
        AddRoleRow(ogre);
    }
};

class StrikeCounter {
public:
    void Count() { ++strikes; }
    int strikes = 0;
};

TEST_F(SkillFight, KnightInStoneSkinOutlastsTheOgre) {
    auto knight = Spawn(Camp::Player, 3, "Knight");
    auto ogre = Spawn(Camp::Monster, 59, "Ogre");
    StrikeCounter knightStrikes;
    StrikeCounter ogreStrikes;
    knight->GetAbilities().GetAttackSkill()->onAttack.Add(Delegate<void()>(&knightStrikes, &StrikeCounter::Count));
    ogre->GetAbilities().GetAttackSkill()->onAttack.Add(Delegate<void()>(&ogreStrikes, &StrikeCounter::Count));
    StartFight();
    EXPECT_FLOAT_EQ(knight->GetPropertyValue(PropertyId::Armor), 40.0f);

    const int frames = RunFrames(3000, [&] { return fight.monsterRoles.empty(); });
    ASSERT_LT(frames, 3000) << "the fight never ended";
    EXPECT_TRUE(ogre->IsDead());
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*ogre));
    EXPECT_EQ(knightStrikes.strikes, 3) << "250 a strike against 600 Health";
    ASSERT_GE(ogreStrikes.strikes, 1);
    const float blow = 100.0f * 100.0f / 140.0f;
    EXPECT_NEAR(knight->GetCurrentValue(PropertyId::Health), 1000.0f - blow * ogreStrikes.strikes, 0.01f);
    EXPECT_EQ(ogre->GetAnimEventHandlers()["AttackPoint"].Count(), 1u) << "nothing of the dead ogre's swing is left";
    EXPECT_GT(knight->GetCurrentValue(PropertyId::Power), 0.0f);
}

}  // namespace
}  // namespace quillfen::test
