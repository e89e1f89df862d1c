/*
 * Checks what happens when roles are placed on, moved between and removed from board, enemy, bench
 * and sell cells. The target cell's MoveFrom takes the role from the source cell and updates the
 * saved role ids at once, but a role that travels as a card takes effect only when the card lands.
 * Tests call Fly() to let the flights land, so what they check before and after it separates the
 * two stages. The fixture records events, sounds, effects, tips and sales, and the battle phase at
 * landing decides whether a placement stands.
 */
#include <gtest/gtest.h>

#include "battle/board/EnemyBoardSlot.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/board/SellSlot.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/MonsterSpawn.h"
#include "tests/support/BoardFixture.h"

namespace quillfen {
namespace {

using engine::Vector3;
using Names = std::vector<std::string>;

// Adds two helpers to the shared board test bed. Tests often clear the event record after their
// setup, so the entries compared afterwards belong to the action under test alone.
class BoardCellsTest : public test::BoardTestBed {
protected:
    // Node 0 of a cell's handler is the hover highlight; node 1 is the marker that an emptied
    // bench cell shows.
    bool Marker(GridCell& cell, int node) { return cell.GetHandler()->GetNode(node)->ActiveSelf(); }
    // Fills only the empty bench cells, so roles benched earlier keep their places. The Lone_1
    // copies must stay side by side without merging, or the bench would not be full.
    void FillBench() {
        for (int i = 0; i < BoardSystem::KeepCellCount; ++i)
            if (!KeepCell(i).GetRole()) Bench(i, "Lone_1");
    }
};

TEST_F(BoardCellsTest, BaseKeepsCellRoleAndHandlerLinked) {
    engine::Node* canvas = ui.AddCanvas("C", 0);
    auto* handler = ui.AddImage(canvas, "H", {100, 100})->GetNode().AddComponent<ModelGridHandler>();
    // One handler serves four cells in turn, so each unbind has to clear both ends of the link
    // before the next cell binds.
    for (auto cell : std::vector<std::shared_ptr<GridCell>>{
             std::make_shared<PlayerBoardSlot>(3), std::make_shared<EnemyBoardSlot>(3), std::make_shared<KeepSlot>(3),
             std::make_shared<SellSlot>(3)}) {
        EXPECT_EQ(cell->GetIndex(), 3);
        EXPECT_EQ(cell->GetRole(), nullptr);
        EXPECT_EQ(cell->GetHandler(), nullptr);
        cell->BindHandler(*handler);
        EXPECT_EQ(cell->GetHandler(), handler);
        EXPECT_EQ(handler->Grid(), cell.get());
        cell->UnbindHandler(*handler);
        EXPECT_EQ(cell->GetHandler(), nullptr);
        EXPECT_EQ(handler->Grid(), nullptr);
    }
    const auto sellCell = std::make_shared<SellSlot>(0);
    GridCell& sell = *sellCell;
    auto role = Role("Mage_1");
    sell.PlaceRole(role, true);
    EXPECT_EQ(sell.GetRole(), role);
    EXPECT_EQ(role->GetGridCell(), &sell);
    sell.RemoveRole();
    // A second removal finds the cell empty and must do nothing.
    sell.RemoveRole();
    EXPECT_EQ(sell.GetRole(), nullptr);
    EXPECT_EQ(role->GetGridCell(), nullptr);
}

TEST_F(BoardCellsTest, PlacingWithoutACardSpawnsOnTheBoardAtOnce) {
    const auto role = Field(2, "Mage_1");
    EXPECT_EQ(Data().PlayerRoles[2], "Mage_1");
    EXPECT_EQ(role->GetCamp(), Camp::Player);
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{role}));
    // The role spawns half a unit above its slot's position.
    EXPECT_EQ(BoardLinks::LogicPose(*role)->position, NodeOf(PlayerCell(2)).Position() + (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(events.entries, (Names{"Spawned", "Hud", "Count"}));
    EXPECT_EQ(std::get<0>(events.Of(BoardEventIds::HudItemRequested).Last()), HudItemKind::PlayerLifeBar);
    EXPECT_EQ(boardSounds, (Names{"Battle_Born"}));
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_Born"), 1);

    // The round setup places every board role again: it respawns with its effect.
    events.Clear();
    PlayerCell(2).PlaceAgain();
    EXPECT_EQ(SpawnCount(role), 1);
    EXPECT_EQ(events.entries, (Names{"Spawned", "Hud", "Count"}));
    // Effects are counted from the start of the test, so 2 means one for each spawn, while the
    // events above were cleared and show the second spawn alone.
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_Born"), 2);
}

TEST_F(BoardCellsTest, BenchRoleDroppedOnTheBoardSpawnsWhenItsCardArrives) {
    const auto role = Bench(1, "Knight_1");
    events.Clear();
    // The saved ids and the cell's role change inside this call. The world's role list stays empty
    // and the card flight is the only event until the card lands.
    PlayerCell(3).MoveFrom(KeepCell(1));
    EXPECT_EQ(Data().KeepRoles[1], "");
    EXPECT_EQ(Data().PlayerRoles[3], "Knight_1");
    EXPECT_EQ(PlayerCell(3).GetRole(), role);
    EXPECT_EQ(world->playerRoles.size(), 0u);
    EXPECT_EQ(events.entries, (Names{"Fly"}));
    EXPECT_TRUE(Marker(KeepCell(1), 1));  // the emptied bench cell shows its marker
    Fly();
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{role}));
    EXPECT_EQ(role->GetCardObject().Get(), nullptr);  // the view replaces the card
}

TEST_F(BoardCellsTest, CardLandingAfterTheFightBeganGoesBackToTheBenchOrIsSold) {
    const auto first = Bench(0, "Knight_1");
    PlayerCell(0).MoveFrom(KeepCell(0));
    // The phase changes while the card is in the air, so the landing finds a fight running and has
    // to undo the placement.
    SetPhase(BattlePhase::Fighting);
    Fly();
    EXPECT_EQ(IdOn(PlayerCell(0)), "");
    EXPECT_EQ(KeepCell(0).GetRole(), first);
    EXPECT_TRUE(world->playerRoles.empty());

    // With the bench full the role is sold instead.
    SetPhase(BattlePhase::Preparing);
    // The Knight went back to bench cell 0, so this fills the cells around it and leaves no room
    // for a second withdrawal.
    FillBench();
    const auto second = MakeRole("Mage_1");
    // With the bench full the role cannot start there, so it is given a card directly. Having a
    // card is what makes the placement below wait for a landing.
    second->CreateCard({}, true);
    PlayerCell(1).PlaceRole(second, true);
    SetPhase(BattlePhase::Fighting);
    Fly();
    EXPECT_EQ(IdOn(PlayerCell(1)), "");
    EXPECT_EQ(shop->sold, (Names{"Mage_1"}));
    EXPECT_EQ(shop->coins, 2);
}

TEST_F(BoardCellsTest, LateCardArrivalOnACellNowHoldingAnotherRoleDoesNothing) {
    const auto flying = Bench(0, "Knight_1");
    PlayerCell(0).MoveFrom(KeepCell(0));
    // The role is sold while its card is in the air, and another takes the cell.
    SellCell().MoveFrom(PlayerCell(0));
    const auto other = Field(0, "Mage_1");
    // A fight makes a landing withdraw its role, which is the case where a stale landing could do
    // harm to the new holder of the cell.
    SetPhase(BattlePhase::Fighting);
    Fly();
    // A withdrawal would have sent the role standing there now to the bench.
    EXPECT_EQ(PlayerCell(0).GetRole(), other);
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{other}));
    EXPECT_EQ(IdOn(KeepCell(0)), "");
    EXPECT_EQ(SpawnCount(other), 1);
    // The same Fly() also lands the sale card, so the Knight is sold and never spawns on the
    // board.
    EXPECT_EQ(shop->sold, (Names{"Knight_1"}));
    EXPECT_FALSE(BoardLinks::LogicPose(*flying));
}

// The record of a placement holds its slot and its role weakly: when either is gone by the time the card lands,
// there is nothing to finish, and whatever stands on the board is left as it is.
TEST_F(BoardCellsTest, APlacementWhoseSlotOrRoleIsGoneFinishesNothing) {
    const auto standing = Field(0, "Mage_1");
    auto lostSlot = std::make_shared<PlayerBoardSlot>(0);
    auto lostRole = MakeRole("Knight_1");
    PendingPlacement slotGone{.slot = lostSlot, .tryMerge = true, .role = standing};
    PendingPlacement roleGone{.slot = PlayerCell(0).weak_from_this(), .tryMerge = true, .role = lostRole};
    // Both records were made while their slot and role existed. Dropping them now leaves each
    // record with one expired reference and one live one, so each check is tested by itself.
    lostSlot.reset();
    lostRole.reset();
    events.Clear();
    slotGone.OnCardArrived();
    roleGone.OnCardArrived();
    EXPECT_TRUE(events.entries.empty());
    EXPECT_EQ(PlayerCell(0).GetRole(), standing);
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{standing}));
}

TEST_F(BoardCellsTest, SwapOfTwoBoardRolesRespawnsBoth) {
    const auto a = Field(0, "Knight_1");
    const auto b = Field(1, "Mage_1");
    // The earlier steps may have spawned this effect already, so the swap is measured against a
    // baseline. It adds one pick-up effect although two roles change places.
    const int pickUps = EffectCount("Prefab/VFX/VFX_PickUp");
    events.Clear();
    PlayerCell(1).MoveFrom(PlayerCell(0));
    EXPECT_EQ(PlayerCell(1).GetRole(), a);
    EXPECT_EQ(PlayerCell(0).GetRole(), b);
    EXPECT_EQ(a->GetGridCell(), &PlayerCell(1));
    EXPECT_EQ(b->GetGridCell(), &PlayerCell(0));
    EXPECT_EQ(Data().PlayerRoles[0], "Mage_1");
    EXPECT_EQ(Data().PlayerRoles[1], "Knight_1");
    // Both roles had a view on the board, so no card flies and both respawn within the MoveFrom
    // call.
    EXPECT_EQ(SpawnCount(a), 1);
    EXPECT_EQ(SpawnCount(b), 1);
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_PickUp"), pickUps + 1);
    EXPECT_EQ(world->playerRoles.size(), 2u);
}

TEST_F(BoardCellsTest, SwapWithABenchRoleSendsTheBoardRoleToTheBenchAsACard) {
    const auto benched = Bench(4, "Knight_1");
    const auto fielded = Field(2, "Mage_1");
    PlayerCell(2).MoveFrom(KeepCell(4));
    EXPECT_EQ(KeepCell(4).GetRole(), fielded);
    EXPECT_EQ(Data().KeepRoles[4], "Mage_1");
    // The displaced role's card starts at the board slot it left, not at the bench cell it is
    // going to.
    EXPECT_EQ(LastCard().first, NodeOf(PlayerCell(2)).Position());
    EXPECT_FALSE(LastCard().second);
    Fly();
    // Once the flights land, the benched role belongs to no camp and has no logic object, and only
    // the role that took its place is in the fight.
    EXPECT_EQ(fielded->GetCamp(), Camp::None);
    EXPECT_FALSE(BoardLinks::LogicPose(*fielded));
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{benched}));
}

TEST_F(BoardCellsTest, RemovalTakesTheRoleOutOfTheFight) {
    const auto role = Field(3, "Mage_1");
    test::DeathCounter deaths;
    role->onDeath.Add(Delegate<void()>(&deaths, &test::DeathCounter::On));
    events.Clear();
    boardSounds.clear();
    PlayerCell(3).RemoveRole();
    EXPECT_TRUE(world->playerRoles.empty());
    EXPECT_EQ(Data().PlayerRoles[3], "");
    EXPECT_EQ(role->GetGridCell(), nullptr);
    EXPECT_EQ(role->GetLogicGameObject(), nullptr);
    // Removing a spawned role runs its death callbacks once, so listeners let go of it as they
    // would after a real death.
    EXPECT_EQ(deaths.calls, 1);
    EXPECT_EQ(events.entries, (Names{"Removed", "Count"}));
    EXPECT_EQ(boardSounds, (Names{"Battle_Miss"}));
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_PickUp"), 1);

    // A role whose card is still flying never had a view: no pick-up effect.
    const auto flying = Bench(0, "Knight_1");
    PlayerCell(4).MoveFrom(KeepCell(0));
    // Lets some time pass without landing the card, so the removal happens in mid-flight.
    headless.AdvanceSeconds(0.25);
    PlayerCell(4).RemoveRole();
    // Still the one effect from the first removal above.
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_PickUp"), 1);
}

TEST_F(BoardCellsTest, TapsAskForTheRolesDetails) {
    PlayerCell(0).OnClicked();
    KeepCell(0).OnClicked();
    EnemyCell(0).OnClicked();
    SellCell().OnClicked();
    // Empty cells post nothing when tapped, whichever kind they are.
    EXPECT_TRUE(events.entries.empty());
    const auto role = Field(0, "Mage_1");
    events.Clear();
    PlayerCell(0).OnClicked();
    EXPECT_EQ(events.entries, (Names{"Info"}));
    EXPECT_EQ(std::get<0>(events.Of(BoardEventIds::RoleInfoRequested).Last()), role);
}

TEST_F(BoardCellsTest, HoverLightsOnlyTheHoveredCell) {
    PlayerCell(0).ShowHighlight();
    EXPECT_TRUE(Marker(PlayerCell(0), 0));
    KeepCell(2).ShowHighlight();
    // Lighting one cell puts out the one lit before it, even when the two are of different kinds.
    EXPECT_FALSE(Marker(PlayerCell(0), 0));
    EXPECT_TRUE(Marker(KeepCell(2), 0));
    SellCell().ShowHighlight();
    EXPECT_FALSE(Marker(KeepCell(2), 0));
    EXPECT_TRUE(Marker(SellCell(), 0));
    EnemyCell(1).ShowHighlight();
    EXPECT_FALSE(Marker(EnemyCell(1), 0));
    // Four cells were asked to light up and three did. The enemy cell neither lights nor adds a
    // post.
    EXPECT_EQ(events.Count("HoverCleared"), 3);
}

TEST_F(BoardCellsTest, EnemyCellSpawnsOnTheMonsterSideAndLetsGoAtTheNextSetup) {
    const auto enemy = MakeRole("Knight_2");
    EnemyCell(1).PlaceRole(enemy, true);
    EXPECT_EQ(enemy->GetCamp(), Camp::Monster);
    EXPECT_EQ(world->monsterRoles, (std::vector<std::shared_ptr<RoleEntity>>{enemy}));
    EXPECT_EQ(BoardLinks::LogicPose(*enemy)->position, NodeOf(EnemyCell(1)).Position() + (Vector3{0, 0.5f, 0}));
    // There is no "Count" entry, unlike a placement on a player cell: enemy roles do not change
    // the player's board count.
    EXPECT_EQ(events.entries, (Names{"Spawned", "Hud"}));
    EXPECT_EQ(std::get<0>(events.Of(BoardEventIds::HudItemRequested).Last()), HudItemKind::EnemyLifeBar);

    // Dropping a player role on it moves nothing.
    const auto mine = Field(0, "Mage_1");
    // The enemy cell refuses the drop, so the role stays where it was dragged from.
    EnemyCell(1).MoveFrom(PlayerCell(0));
    EXPECT_EQ(PlayerCell(0).GetRole(), mine);

    test::DeathCounter deaths;
    enemy->onDeath.Add(Delegate<void()>(&deaths, &test::DeathCounter::On));
    events.Clear();
    EnemyCell(1).RemoveRole();
    EXPECT_TRUE(world->monsterRoles.empty());
    EXPECT_EQ(enemy->GetLogicGameObject(), nullptr);
    EXPECT_EQ(deaths.calls, 1);
    EXPECT_EQ(events.entries, (Names{"Removed"}));
    // Removal leaves the camp as it was, whereas a role sent back to the bench loses its camp.
    EXPECT_EQ(enemy->GetCamp(), Camp::Monster);

    // A role without a view is still taken out, without despawn or death callbacks.
    const auto bare = MakeRole("Mage_1");
    test::DeathCounter bareDeaths;
    bare->onDeath.Add(Delegate<void()>(&bareDeaths, &test::DeathCounter::On));
    // SetRole links the role to the cell without spawning it, which gives a role that has no view.
    EnemyCell(2).SetRole(bare);
    EnemyCell(2).RemoveRole();
    EXPECT_EQ(bareDeaths.calls, 0);
    EXPECT_EQ(EnemyCell(2).GetRole(), nullptr);
}

TEST_F(BoardCellsTest, BenchSwapExchangesRolesAndEntries) {
    const auto a = Bench(1, "Knight_1");
    const auto b = Bench(5, "Mage_1");
    KeepCell(5).MoveFrom(KeepCell(1));
    EXPECT_EQ(KeepCell(5).GetRole(), a);
    EXPECT_EQ(KeepCell(1).GetRole(), b);
    EXPECT_EQ(Data().KeepRoles[1], "Mage_1");
    EXPECT_EQ(Data().KeepRoles[5], "Knight_1");
    EXPECT_EQ(flights.targets.size(), 4u);  // two settles, then both cards fly
    Fly();
    // After landing, the card hangs under the shared card layer.
    EXPECT_EQ(a->GetCardObject().Get()->Parent(), cards);
}

TEST_F(BoardCellsTest, BoardRoleDroppedOnTakenBenchCellGoesToTheFirstEmptyOne) {
    Bench(0, "Mage_1");
    Bench(1, "Mage_1");
    Bench(3, "Lone_1");
    const auto role = Field(2, "Knight_1");
    // Read before the move, because the move changes the order of the bench cells.
    const int dropSlot = NodeOf(KeepCell(3)).SiblingIndex();
    KeepCell(3).MoveFrom(PlayerCell(2));
    // Cells 0, 1 and 3 are taken, so cell 2 is the first empty one.
    EXPECT_EQ(KeepCell(2).GetRole(), role);
    EXPECT_EQ(IdOn(KeepCell(3)), "Lone_1");
    EXPECT_EQ(Data().KeepRoles[2], "Knight_1");
    EXPECT_EQ(Data().PlayerRoles[2], "");
    // The receiving cell takes over the place in the row where the player dropped the role, so the
    // role shows up at the drop point although its index is 2.
    EXPECT_EQ(NodeOf(KeepCell(2)).SiblingIndex(), dropSlot);
    EXPECT_FALSE(LastCard().second);
    // No merge from a board drop: the two Mage copies and no third stay as they are.
    Fly();
    EXPECT_EQ(IdOn(KeepCell(0)), "Mage_1");
}

TEST_F(BoardCellsTest, FullBenchRefusesABoardRoleWithATip) {
    FillBench();
    const auto role = Field(1, "Knight_1");
    events.Clear();
    KeepCell(4).MoveFrom(PlayerCell(1));
    EXPECT_EQ(PlayerCell(1).GetRole(), role);
    EXPECT_EQ(Data().PlayerRoles[1], "Knight_1");
    EXPECT_EQ(Data().KeepRoles[4], "Lone_1");
    // A refusal posts its own event and shows a tip, and neither the saved ids nor the role's cell
    // change.
    EXPECT_EQ(events.entries, (Names{"Refused"}));
    EXPECT_EQ(tips, (Names{"T(UI_FullGrids)"}));
    EXPECT_FALSE(Marker(KeepCell(4), 1));
}

TEST_F(BoardCellsTest, DropFromAnEnemyOrTheSellCellOntoTheBenchChangesNothing) {
    EnemyCell(0).PlaceRole(MakeRole("Mage_1"), false);
    // Switched on by hand, so finding it off at the end shows that a rejected drop hides the
    // marker.
    KeepCell(0).GetHandler()->GetNode(1)->SetActive(true);
    KeepCell(0).MoveFrom(EnemyCell(0));
    KeepCell(0).MoveFrom(SellCell());
    EXPECT_EQ(IdOn(KeepCell(0)), "");
    EXPECT_EQ(IdOn(EnemyCell(0)), "Mage_1");
    EXPECT_FALSE(Marker(KeepCell(0), 1));
}

TEST_F(BoardCellsTest, BoardRoleSoldWhenItsCardReachesTheSellArea) {
    const auto role = Field(0, "Knight_1");
    // The role leaves the board and the fight at once; payment, unequipping and the sale effect
    // wait for the card to land.
    SellCell().MoveFrom(PlayerCell(0));
    EXPECT_EQ(IdOn(PlayerCell(0)), "");
    EXPECT_EQ(Data().PlayerRoles[0], "");
    EXPECT_TRUE(world->playerRoles.empty());
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_PickUp"), 1);
    EXPECT_EQ(LastCard().first, NodeOf(PlayerCell(0)).Position());
    EXPECT_FALSE(LastCard().second);
    EXPECT_EQ(shop->coins, 0);  // paid on arrival
    // The sell cell does not keep the role during the flight, so another sale can start before
    // this one is paid.
    EXPECT_EQ(SellCell().GetRole(), nullptr);
    Fly();
    EXPECT_EQ(shop->coins, 3);
    EXPECT_EQ(equipment->unequipped, (Names{"Knight_1"}));
    // Stops the test if no effect was spawned, since the next line reads the last entry of that
    // list.
    ASSERT_EQ(EffectCount("Prefab/VFX/VFX_BuildMiss"), 1);
    EXPECT_EQ(effects->spawned.back()->position, NodeOf(SellCell()).Position());
    EXPECT_EQ(SellCell().GetRole(), nullptr);
}

TEST_F(BoardCellsTest, SellPricesByStarAndTwoSalesInFlightBothPay) {
    Bench(0, "Knight_2");
    Bench(1, "Mage_3");
    SellCell().MoveFrom(KeepCell(0));
    SellCell().MoveFrom(KeepCell(1));
    EXPECT_EQ(Data().KeepRoles[0], "");
    Fly();
    EXPECT_EQ(shop->sold, (Names{"Knight_2", "Mage_3"}));
    // Both payments arrive, so the second sale does not replace the first while its card is still
    // flying.
    EXPECT_EQ(shop->coins, 3 + 5);
}

TEST_F(BoardCellsTest, SourceWithoutAHandlerIsSoldAtOnceWithoutEffect) {
    // This slot was made outside the board and has no handler, hence no place for a card to start
    // from. The sale is settled inside MoveFrom with no flight.
    auto loose = std::make_shared<PlayerBoardSlot>(4);
    loose->SetRole(MakeRole("Mage_1"));
    SellCell().MoveFrom(*loose);
    EXPECT_EQ(shop->sold, (Names{"Mage_1"}));
    EXPECT_EQ(shop->coins, 2);
    EXPECT_EQ(EffectCount("Prefab/VFX/VFX_BuildMiss"), 0);
    EXPECT_EQ(events.Count("Fly"), 0);
}

TEST_F(BoardCellsTest, RoundSetupRespawnsTheBoardAndLaysTheWaveOnTheEnemyCells) {
    const auto knight = Field(1, "Knight_1");
    const auto oldFoe = MakeRole("Mage_1");
    // Left over from an earlier round, so the setup has to release it before laying the new wave.
    EnemyCell(0).PlaceRole(oldFoe, false);
    // The second value is the star and the third the enemy cell: the Mage entry becomes Mage_2 on
    // cell 2 and the Knight entry Knight_1 on cell 0, which leaves cell 1 empty.
    world->EnqueueWave(
        {MonsterSpawn{"Mage", 2, 2, 1.0f, 1, std::nullopt}, MonsterSpawn{"Knight", 1, 0, 1.0f, 1, std::nullopt}});
    events.Clear();
    world->StartRoundSetup();
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{knight}));
    EXPECT_EQ(SpawnCount(knight), 1);
    ASSERT_NE(knight->GetNavigator(), nullptr);
    // The order index matches the board cell the role stands on, here cell 1.
    EXPECT_EQ(knight->GetNavigator()->GetOrderIndex(), 1);
    EXPECT_EQ(IdOn(EnemyCell(0)), "Knight_1");
    EXPECT_EQ(IdOn(EnemyCell(1)), "");
    EXPECT_EQ(IdOn(EnemyCell(2)), "Mage_2");
    EXPECT_EQ(oldFoe->GetGridCell(), nullptr);
    // The old enemy must be gone from the list: two entries are exactly the new wave.
    ASSERT_EQ(world->monsterRoles.size(), 2u);
    for (const auto& foe : world->monsterRoles) {
        EXPECT_EQ(foe->GetCamp(), Camp::Monster);
        EXPECT_TRUE(foe->GetGridCell()->IsEnemyBoardSlot());
    }
    EXPECT_EQ(BoardLinks::LogicPose(*EnemyCell(2).GetRole())->position,
              NodeOf(EnemyCell(2)).Position() + (Vector3{0, 0.5f, 0}));
}

}  // namespace
}  // namespace quillfen
