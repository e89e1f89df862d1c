/*
 * Checks the board's rules by calling the board and its cells directly, without pointer gestures:
 * where a new role goes, when three copies merge, where the result lands and what random picks may
 * choose. Tests seed cells with Bench and Field, with PlaceRole, or with SetRole where only the
 * cell's content matters. Results are read from the cells, the ids kept in Data(), the world's
 * role list and the recorded sounds, effects and screens. A role that arrives by card flight
 * merges only when it lands, so such tests call Fly() before checking the merge.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/EnemyBoardSlot.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/board/SellSlot.h"
#include "battle/role/RoleEntity.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedLobby.h"

namespace quillfen {
namespace {

class BoardSystemTest : public test::BoardTestBed {
protected:
    // Node 0 is the hover marker; node 1 is the marker that the player cells show while a role is
    // being dragged.
    bool Marker(GridCell& cell, int node) { return cell.GetHandler()->GetNode(node)->ActiveSelf(); }
    // Fills every empty bench cell with a role that never merges with the ones under test.
    void FillBench() {
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i)
            if (!KeepCell(i).GetRole()) Bench(i, "Lone_1");
    }
    // The board's counterpart of FillBench. With both called, a new role finds no free cell and
    // can only come in through a merge.
    void FillBoard() {
        for (int i = 0; i < kPlayerCells; ++i)
            if (!PlayerCell(i).GetRole()) Field(i, "Lone_1");
    }
};

TEST_F(BoardSystemTest, SceneWakeMakesAndBindsTheCellsOfEveryKind) {
    ASSERT_EQ(Board().PlayerGridCells().size(), 5u);
    ASSERT_EQ(Board().EnemyGridCells().size(), 3u);
    ASSERT_EQ(Board().KeepGridCells().size(), 8u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(dynamic_cast<PlayerBoardSlot*>(&PlayerCell(i)), nullptr);
        EXPECT_EQ(PlayerCell(i).GetIndex(), i);
        EXPECT_EQ(PlayerCell(i).GetKind(), CellKind::player);
        EXPECT_EQ(PlayerCell(i).GetHandler()->Grid(), &PlayerCell(i));
        EXPECT_EQ(NodeOf(PlayerCell(i)).Name(), "P" + std::to_string(i));
        // Board cells raise a role by half a unit, while bench cells, checked below, use no
        // offset.
        EXPECT_EQ(PlayerCell(i).GetSpawnOffset(), (engine::Vector3{0, 0.5f, 0}));
    }
    EXPECT_EQ(EnemyCell(2).GetKind(), CellKind::enemy);
    EXPECT_EQ(NodeOf(EnemyCell(2)).Name(), "E2");
    EXPECT_EQ(KeepCell(7).GetKind(), CellKind::keep);
    EXPECT_EQ(KeepCell(7).GetSpawnOffset(), (engine::Vector3{}));
    EXPECT_EQ(SellCell().GetKind(), CellKind::sale);
    EXPECT_EQ(NodeOf(SellCell()).Name(), "Sell");
}

TEST_F(BoardSystemTest, RegisteringKindNoneBindsTheSellCellAndBadIndicesAreRefused) {
    engine::Node* other = MakeCell<SellGridHandler>(ui.AddCanvas("Other", 1), "Other", {400, 300});
    auto* handler = other->GetComponent<BaseGridHandler>();
    // Kind none ends up at the sell cell. There is just one, so the index 9 does not matter here.
    Board().RegisterCell(CellKind::none, *handler, 9);
    EXPECT_EQ(SellCell().GetHandler(), handler);

    test::LogCapture logs;
    // Bench indices run from 0 to 7, so 8 is the first one past the end.
    Board().RegisterCell(CellKind::keep, *handler, 8);
    Board().RegisterCell(CellKind::player, *handler, -1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
    // A refused call must leave the earlier binding alone: the handler still belongs to the sell
    // cell.
    EXPECT_EQ(handler->Grid(), &SellCell());
}

TEST_F(BoardSystemTest, DragEventsSwitchTheMarkers) {
    // The hover markers are lit by hand first, or the checks after the clear would pass even if
    // the event did nothing.
    for (int i = 0; i < 5; ++i) PlayerCell(i).GetHandler()->GetNode(0)->SetActive(true);
    KeepCell(3).GetHandler()->GetNode(0)->SetActive(true);
    SellCell().GetHandler()->GetNode(0)->SetActive(true);
    EnemyCell(0).GetHandler()->GetNode(0)->SetActive(true);
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Marker(PlayerCell(i), 0));
    EXPECT_FALSE(Marker(KeepCell(3), 0));
    EXPECT_FALSE(Marker(SellCell(), 0));
    EXPECT_TRUE(Marker(EnemyCell(0), 0));  // enemy cells are never highlighted

    Field(2, "Mage_1");
    // The event carries a null role, and the player cells light up all the same. Cell 2 is
    // included although it is occupied.
    BoardLinks::Post(BoardEventIds::RoleDragStarted, {std::shared_ptr<RoleEntity>()});
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Marker(PlayerCell(i), 1)) << i;
    EXPECT_FALSE(Marker(KeepCell(0), 1));
    BoardLinks::Post(BoardEventIds::RoleDropped);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Marker(PlayerCell(i), 1)) << i;
}

TEST_F(BoardSystemTest, CountPlayerRolesWeighsStarsOverBoardAndBench) {
    PlayerCell(0).SetRole(MakeRole("Knight_1"));
    KeepCell(1).SetRole(MakeRole("Knight_1"));
    KeepCell(4).SetRole(MakeRole("Knight_2"));
    PlayerCell(3).SetRole(MakeRole("Mage_3"));
    EnemyCell(0).SetRole(MakeRole("Mage_1"));
    // A star-1 role weighs 1 and a star-2 role 3, so Knight gives 1 + 1 + 3 = 5. A star-3 role
    // weighs 0 but still gives its class an entry, hence Mage with 0. The enemy's Mage_1 is left
    // out.
    EXPECT_EQ(Board().CountPlayerRoles(), (std::map<std::string, int>{{"Knight", 5}, {"Mage", 0}}));
    EXPECT_EQ(Board().GetKeepRoleCount(), 2);
}

TEST_F(BoardSystemTest, FindCellsListsBenchThenBoardAndShufflesOnlyWhenThereAreMore) {
    KeepCell(2).SetRole(MakeRole("Knight_1"));
    KeepCell(5).SetRole(MakeRole("Mage_1"));
    PlayerCell(1).SetRole(MakeRole("Mage_2"));
    EnemyCell(1).SetRole(MakeRole("Mage_1"));
    // Three cells are occupied and three are wanted, so nothing is shuffled and the order can be
    // compared exactly.
    EXPECT_EQ(Board().FindCells(3), (std::vector<GridCell*>{&KeepCell(2), &KeepCell(5), &PlayerCell(1)}));
    const auto mages =
        Board().FindCells(5, [](const GridCell& c) { return c.GetRole()->GetCfg().className == "Mage"; });
    // The filter above reads GetRole() without a null check, which works because it is asked about
    // occupied cells only.
    EXPECT_EQ(mages, (std::vector<GridCell*>{&KeepCell(5), &PlayerCell(1)}));

    // Three candidates for two places, so the choice is random; only the count, the kinds and the
    // absence of duplicates can be checked.
    const auto two = Board().FindCells(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (GridCell* cell : two) EXPECT_NE(cell->GetKind(), CellKind::enemy);
    EXPECT_TRUE(Board().FindCells(0).empty());
}

TEST_F(BoardSystemTest, PickRandomCellOnlyPicksOccupiedBenchAndBoardCells) {
    EnemyCell(0).SetRole(MakeRole("Mage_1"));
    EXPECT_EQ(Board().PickRandomCell(), nullptr);
    PlayerCell(4).SetRole(MakeRole("Mage_1"));
    // Drawn ten times because a single draw could hit the right cell by chance.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Board().PickRandomCell(), &PlayerCell(4));
}

TEST_F(BoardSystemTest, AddRoleToKeepFillsTheFirstEmptyBenchCellAndFliesItsCard) {
    Bench(0, "Mage_1");
    // The role's level comes from the lobby, so level 4 must be set before the role is added.
    test::ScopedLobby lobby(tables.Source());
    lobby.SetRoleLevel("Knight", 4);
    events.Clear();
    const bool added = Board().AddRoleToKeep("Knight_1");
    ASSERT_TRUE(added);
    const auto role = KeepCell(1).GetRole();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->GetLevel(), 4);
    // The id is recorded as soon as the role is added, before its card has landed.
    EXPECT_EQ(Data().KeepRoles[1], "Knight_1");
    EXPECT_EQ(events.Count("Card"), 1);
    EXPECT_EQ(LastCard().first, NodeOf(KeepCell(1)).Position());
    EXPECT_TRUE(LastCard().second);
    EXPECT_EQ(flights.targets.back(), &KeepCell(1));

    Fly();
    EXPECT_EQ(role->GetCardObject().Get()->LocalPosition(), (engine::Vector3{}));
    // Landing on the bench does not bring a role into the battle: it has neither a camp nor a
    // logic pose, unlike a role spawned on the board.
    EXPECT_EQ(role->GetCamp(), Camp::None);
    EXPECT_FALSE(BoardLinks::LogicPose(*role));
}

TEST_F(BoardSystemTest, ThirdBenchCopyMergesOnArrivalOntoTheLowestCell) {
    Bench(3, "Knight_1");
    Bench(6, "Knight_1");
    ASSERT_TRUE(Board().AddRoleToKeep("Knight_1"));  // lands on cell 0
    EXPECT_EQ(IdOn(KeepCell(0)), "Knight_1");        // the merge waits for the card
    Fly();
    EXPECT_EQ(IdOn(KeepCell(0)), "Knight_2");
    EXPECT_EQ(IdOn(KeepCell(3)), "");
    EXPECT_EQ(IdOn(KeepCell(6)), "");
    EXPECT_EQ(Data().KeepRoles[0], "Knight_2");
    EXPECT_EQ(Data().KeepRoles[3], "");
    // The arriving copy counts among the consumed ones, so the entry names three Knight_1 and the
    // equipment of all three goes to the result.
    EXPECT_EQ(equipment->collected, (std::vector<std::string>{"Knight_2<-Knight_1,Knight_1,Knight_1,"}));
    EXPECT_EQ(boardSounds.back(), "Battle_LevelUp");
    // The merge shows itself to the player once, with the merged role.
    EXPECT_EQ(battleScreens->merged, (std::vector<std::string>{"Knight_2"}));
}

TEST_F(BoardSystemTest, FullBenchTakesABoughtRoleOnlyWhenItCompletesABenchMerge) {
    Bench(2, "Knight_1");
    Bench(5, "Knight_1");
    FillBench();
    // With no free cell the bought role never rests on the bench. Two bench copies and the bought
    // one make three, so they merge within the call and no Fly() is needed before the checks.
    ASSERT_TRUE(Board().AddRoleToKeep("Knight_1"));
    EXPECT_EQ(analytics, (std::vector<std::string>{"Knight_1"}));
    EXPECT_EQ(IdOn(KeepCell(2)), "Knight_2");
    EXPECT_EQ(IdOn(KeepCell(5)), "");

    // Copies on the board do not count for a full bench.
    Field(0, "Mage_1");
    Field(3, "Mage_1");
    // The merge freed cell 5. It has to be filled again, or Mage_1 would simply be put there and
    // the refusal below would not be tested.
    Bench(5, "Lone_1");
    Fly();
    EXPECT_FALSE(Board().AddRoleToKeep("Mage_1"));
    EXPECT_EQ(IdOn(PlayerCell(0)), "Mage_1");
    EXPECT_EQ(IdOn(PlayerCell(3)), "Mage_1");
}

TEST_F(BoardSystemTest, AddNewRoleMergesBoardCopiesFirstAndLandsOnTheBoard) {
    Field(1, "Knight_1");
    Bench(3, "Knight_1");
    EXPECT_FALSE(Board().AddNewRole("Mage_1"));  // no copies: nothing placed
    // One copy on the board, one on the bench and the new one make three. The result takes the
    // board copy's cell, so it is spawned for the player.
    ASSERT_TRUE(Board().AddNewRole("Knight_1"));
    EXPECT_EQ(IdOn(PlayerCell(1)), "Knight_2");
    EXPECT_EQ(IdOn(KeepCell(3)), "");
    const auto merged = PlayerCell(1).GetRole();
    EXPECT_EQ(merged->GetCamp(), Camp::Player);
    // The consumed board copy must have left the world, so the merged role is the only entry.
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{merged}));
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_LevelUp"), 1);
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_BuildMiss"), 1);  // the board copy
}

TEST_F(BoardSystemTest, PlacedCopyLandsOnTheLowerCellOfItsOwnAndTheFirstCopys) {
    Field(2, "Mage_1");
    Field(4, "Mage_1");
    // True lets the placement look for copies by itself. The placed role is on 0 and the first
    // copy found is on 2, so the result lands on 0.
    PlayerCell(0).PlaceRole(MakeRole("Mage_1"), true);
    EXPECT_EQ(IdOn(PlayerCell(0)), "Mage_2");
    EXPECT_EQ(IdOn(PlayerCell(2)), "");
    EXPECT_EQ(IdOn(PlayerCell(4)), "");

    Field(1, "Knight_1");
    Field(2, "Knight_1");
    // Now the placed role is on 3 and the first copy on 1, so the result moves to cell 1 and the
    // cell just filled becomes empty again.
    PlayerCell(3).PlaceRole(MakeRole("Knight_1"), true);
    EXPECT_EQ(IdOn(PlayerCell(1)), "Knight_2");
    EXPECT_EQ(IdOn(PlayerCell(2)), "");
    EXPECT_EQ(IdOn(PlayerCell(3)), "");
    EXPECT_EQ(Data().PlayerRoles[1], "Knight_2");
    EXPECT_EQ(Data().PlayerRoles[3], "");
}

TEST_F(BoardSystemTest, MergeChainsStarOneToStarThreeInOneCall) {
    Field(0, "Knight_2");
    Field(1, "Knight_2");
    Field(2, "Knight_1");
    Field(3, "Knight_1");
    // Drops the sounds of the seeding, so the counts below cover the merge chain alone.
    boardSounds.clear();
    auto placed = MakeRole("Knight_1");
    // The comma expression puts the role on cell 4 first and then hands it to MergeCopies. False
    // keeps PlaceRole from merging on its own, so the whole chain runs inside the MergeCopies
    // call.
    const auto result = Board().MergeCopies(CellKind::player, (PlayerCell(4).PlaceRole(placed, false), placed));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetCfg().id, "Knight_3");
    // The star-1 copies on 2, 3 and 4 become a Knight_2 on cell 2, which then joins the Knight_2
    // on 0 and 1; the lowest of those cells keeps the Knight_3.
    EXPECT_EQ(IdOn(PlayerCell(0)), "Knight_3");
    for (int i = 1; i < 5; ++i) EXPECT_EQ(IdOn(PlayerCell(i)), "") << i;
    // Asked for twice, heard once: the level-up sound cools down for 0.2 s, and
    // the born sound of the placements keeps quiet meanwhile.
    EXPECT_EQ(std::count(boardSounds.begin(), boardSounds.end(), "Battle_LevelUp"), 1);
    EXPECT_EQ(std::count(boardSounds.begin(), boardSounds.end(), "Battle_Born"), 0);
    // Each merge of the chain shows itself.
    EXPECT_EQ(battleScreens->merged, (std::vector<std::string>{"Knight_2", "Knight_3"}));
}

TEST_F(BoardSystemTest, OnlyTheFirstTwoCopiesInSearchOrderAreConsumed) {
    Field(1, "Mage_1");
    Field(2, "Mage_1");
    Field(3, "Mage_1");
    ASSERT_TRUE(Board().AddNewRole("Mage_1"));
    EXPECT_EQ(IdOn(PlayerCell(1)), "Mage_2");
    EXPECT_EQ(IdOn(PlayerCell(2)), "");
    // A merge takes exactly three roles, here the new one and those on cells 1 and 2. The fourth
    // stays, even though it is an equal copy.
    EXPECT_EQ(IdOn(PlayerCell(3)), "Mage_1");
}

TEST_F(BoardSystemTest, TopStarNeverMergesOrUpgrades) {
    Field(0, "Knight_3");
    Field(1, "Knight_3");
    // Together with the new one there would be three equal copies, but no higher star exists to
    // merge into, so nothing is placed.
    EXPECT_FALSE(Board().AddNewRole("Knight_3"));
    EXPECT_FALSE(Board().UpgradeRoleInCell(&PlayerCell(0)));
    EXPECT_EQ(IdOn(PlayerCell(0)), "Knight_3");
    EXPECT_FALSE(Board().UpgradeRoleInCell(&PlayerCell(4)));  // empty cell
}

TEST_F(BoardSystemTest, AddRoleToBoardRecordsWithoutSpawningAndAddRoleFallsBackToTheBoard) {
    Field(0, "Mage_1");
    ASSERT_TRUE(Board().AddRoleToBoard("Knight_1"));
    EXPECT_EQ(IdOn(PlayerCell(1)), "Knight_1");
    EXPECT_EQ(Data().PlayerRoles[1], "Knight_1");
    // The role is in the cell and in the records but has no logic pose, and the world still lists
    // only the Mage_1 placed by Field.
    EXPECT_FALSE(BoardLinks::LogicPose(*PlayerCell(1).GetRole()));
    EXPECT_EQ(world->playerRoles.size(), 1u);

    // AddRole tries the bench first, so the bench has to be full before it turns to the board.
    FillBench();
    events.Clear();
    ASSERT_TRUE(Board().AddRole("Mage_2"));
    EXPECT_EQ(IdOn(PlayerCell(2)), "Mage_2");
    EXPECT_EQ(events.Count("Spawned"), 0);

    FillBoard();
    // Bench and board are full and there are no copies of Knight_3, so no way in is left.
    EXPECT_FALSE(Board().AddRole("Knight_3"));
}

TEST_F(BoardSystemTest, DowngradeUsesTheRowOneStarLower) {
    Field(0, "Knight_2");
    Bench(1, "Mage_1");
    ASSERT_TRUE(Board().DowngradeRoleInCell(&PlayerCell(0)));
    EXPECT_EQ(IdOn(PlayerCell(0)), "Knight_1");
    // The old role leaves the world as the lower one enters, so the size stays 1.
    EXPECT_EQ(world->playerRoles.size(), 1u);
    // Star 1 looks for "Mage_0", which the table does not have.
    EXPECT_FALSE(Board().DowngradeRoleInCell(&KeepCell(1)));
    EXPECT_EQ(IdOn(KeepCell(1)), "Mage_1");
}

TEST_F(BoardSystemTest, RandomUpgradeReturnsTheRowOfTheMergedRole) {
    Bench(0, "Knight_2");
    Bench(1, "Knight_2");
    Bench(3, "Knight_1");
    Field(0, "Knight_3");
    // Only the star-1 and star-2 roles are candidates; whichever is picked, the
    // result is a star-3 role (a star-1 upgrade completes three bench star-2 copies).
    const RoleCfg* row = Board().UpgradeRandomRole();
    ASSERT_NE(row, nullptr);
    // The row describes the end of the chain, not the Knight_2 that an upgraded Knight_1 passes
    // through.
    EXPECT_EQ(row->id, "Knight_3");
}

TEST_F(BoardSystemTest, RemoveRandomRoleUnequipsAndPaysNothing) {
    EXPECT_EQ(Board().RemoveRandomRole(), nullptr);
    // A single role on the whole board makes the random pick certain.
    Bench(4, "Mage_1");
    const RoleCfg* row = Board().RemoveRandomRole();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, "Mage_1");
    EXPECT_EQ(IdOn(KeepCell(4)), "");
    EXPECT_EQ(Data().KeepRoles[4], "");
    EXPECT_EQ(equipment->unequipped, (std::vector<std::string>{"Mage_1"}));
    EXPECT_EQ(shop->coins, 0);
}

TEST_F(BoardSystemTest, MergeOfRolesWithoutAViewSpawnsNoEffectAtThem) {
    ASSERT_TRUE(Board().AddRoleToBoard("Mage_1"));
    ASSERT_TRUE(Board().AddRoleToBoard("Mage_1"));
    ASSERT_TRUE(Board().AddNewRole("Mage_1"));
    EXPECT_EQ(IdOn(PlayerCell(0)), "Mage_2");
    // The consumed copies were recorded without being spawned, so they have no view to place an
    // effect at. The merged role is spawned and still gets its level-up effect.
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_BuildMiss"), 0);
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_LevelUp"), 1);
}

TEST_F(BoardSystemTest, UnknownRoleIdIsRefusedWithAnError) {
    test::LogCapture logs;
    EXPECT_FALSE(Board().AddRole("Nobody_1"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Nobody_1"));
    // The refusal comes before any bench cell is taken.
    EXPECT_EQ(Board().GetKeepRoleCount(), 0);
}

}  // namespace
}  // namespace quillfen
