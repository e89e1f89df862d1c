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
        // The shipped melee reach, which covers a diagonal neighbour from the cells' centres.
        knight.id = "ReachingKnight";
        knight.attackRange = 1.6f;
        AddRoleRow(knight);
        ogre.id = "ReachingOgre";
        ogre.attackRange = 1.6f;
        AddRoleRow(ogre);
    }

    static TestStrikeSkill& Strike(RoleEntity& role) {
        return dynamic_cast<TestStrikeSkill&>(*role.GetAbilities().GetAttackSkill());
    }
};

// Two melee roles on diagonal cells, each standing a little off its cell's centre, away from the other (as a
// walk's arrival and the coasting steps leave them): 1.71 apart, beyond a reach of 1.6 that covers a diagonal
// neighbour from the centres. Neither may wait for the other until the round runs out: the one whose path ends
// at its foe steps onto its own cell's centre, and the blows begin.
TEST_F(RoleFight, MeleeRolesStandingOffTheirCellsOnDiagonalCellsStillFight) {
    auto knight = Spawn(Camp::Player, 27, "ReachingKnight");  // column 3, row 3
    auto ogre = Spawn(Camp::Monster, 36, "ReachingOgre");     // column 4, row 4
    const engine::Vector3 away{-0.106f, 0.0f, -0.106f};  // 0.15 along the diagonal
    ViewOf(*knight).GetTransform().MoveTo(board->CellToWorld(27) + away, 0.0f);
    ViewOf(*ogre).GetTransform().MoveTo(board->CellToWorld(36) - away, 0.0f);
    ASSERT_GT((knight->GetPosition() - ogre->GetPosition()).SqrMagnitude(), 1.6f * 1.6f);
    StartFight();

    // 3 s of fight at the manual clock: the first blows come within a second of the search's answer.
    const int frames = RunFrames(96, [&] { return Strike(*knight).strikes > 0 && Strike(*ogre).strikes > 0; });
    EXPECT_LT(frames, 96) << "the two stood waiting for each other";
    EXPECT_EQ(knight->GetNavigator()->GetCellIndex(), 27) << "neither walked off its cell";
    EXPECT_EQ(ogre->GetNavigator()->GetCellIndex(), 36);
}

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
