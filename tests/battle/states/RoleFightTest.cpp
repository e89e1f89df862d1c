// A whole small fight: a knight and an ogre stand on opposite ends of the
// board, find paths to each other through the real path planner, walk, and
// strike on their attack animations' events until the ogre dies. Declared
// outcome: the knight wins with three strikes and cheers.
#include <gtest/gtest.h>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleAbilities.h"
#include "battle/states/UnitDeadState.h"
#include "battle/states/UnitIdleState.h"
#include "battle/states/UnitStandbyState.h"
#include "support/StatesFixture.h"

namespace quillfen::test {
namespace {

class RoleFight : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        RoleRowBuilder knight = RowOf("Knight", "Skill_Strike");
        knight.health = 1000;
        knight.attack = 250;
        knight.attackRange = 1.5f;
        AddRoleRow(knight);
        RoleRowBuilder ogre = RowOf("Ogre", "Skill_Strike");
        ogre.health = 600;
        ogre.attack = 100;
        ogre.attackRange = 1.5f;
        AddRoleRow(ogre);
    }

    static TestStrikeSkill& Strike(RoleEntity& role) {
        return dynamic_cast<TestStrikeSkill&>(*role.GetAbilities().GetAttackSkill());
    }
};

TEST_F(RoleFight, KnightAndOgreWalkToEachOtherAndFightToTheDeath) {
    auto knight = Spawn(Camp::Player, 3, "Knight");  // column 3, row 0
    auto ogre = Spawn(Camp::Monster, 59, "Ogre");    // column 3, row 7
    ASSERT_TRUE(IsIn<UnitStandbyState>(*ogre));
    StartFight();

    bool sharedACell = false;
    const int frames = RunFrames(3000, [&] {
        const int a = knight->GetNavigator()->GetCellIndex();
        const int b = ogre->GetNavigator()->GetCellIndex();
        if (!ogre->IsDead() && a == b) sharedACell = true;
        return fight.monsterRoles.empty();
    });
    ASSERT_LT(frames, 3000) << "the fight never ended";

    EXPECT_FALSE(sharedACell);
    EXPECT_NE(knight->GetNavigator()->GetCellIndex(), 3) << "the knight walked";
    EXPECT_TRUE(ogre->IsDead());
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*ogre));
    EXPECT_EQ(fight.deadRoles, (IBattleWorld::RoleList{ogre}));
    EXPECT_EQ(Strike(*knight).strikes, 3) << "250 a strike against 600 Health";
    // Every strike landed at an attack point; each cast before the last ended at its ActionDone.
    EXPECT_GE(Strike(*knight).casts, Strike(*knight).strikes);
    const float knightHealth = knight->GetCurrentValue(PropertyId::Health);
    EXPECT_EQ(knightHealth, 1000.0f - 100.0f * static_cast<float>(Strike(*ogre).strikes));
    EXPECT_GT(knightHealth, 0.0f);

    EndFight(Camp::Player);
    EXPECT_TRUE(IsIn<quillfen::UnitIdleState>(*knight));
    EXPECT_EQ(viewSource->crossFades.back(), "Knight:Cheer");
    EXPECT_TRUE(IsIn<quillfen::UnitDeadState>(*ogre)) << "the dead do not cheer";
}

}  // namespace
}  // namespace quillfen::test
