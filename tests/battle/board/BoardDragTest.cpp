/*
 * Drives whole pointer gestures over UI cells and checks which cell ends up with the role, which
 * hover markers are lit and in what order the board events arrive. A test usually seeds cells with
 * Bench or Field, clears the event log so that the seeding leaves no entries, drags or clicks, and
 * then reads the log. Some moves travel as a flight, so the world and the coins are checked only
 * after Fly(). The battle phase decides which cells react, and several tests switch it between
 * gestures or in the middle of one.
 */
#include <gtest/gtest.h>

#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/RoleHandler.h"
#include "battle/role/RoleEntity.h"
#include "tests/support/BoardFixture.h"

namespace quillfen {
namespace {

using engine::Vector2;
using Names = std::vector<std::string>;

// Drags are driven through the event system over the UI cells of the test bed.
class BoardDragTest : public test::BoardTestBed {
protected:
    static Vector2 At(engine::Node& node) { return test::PointerDriver::CenterOf(node); }
    Vector2 At(GridCell& cell) { return At(NodeOf(cell)); }
    // Node 0 of a cell's handler is its hover marker, and its active flag is what these tests take
    // as hovering.
    bool Hovered(GridCell& cell) { return cell.GetHandler()->GetNode(0)->ActiveSelf(); }
    // Every drag event adds the last frame's time to the drag time.
    void FrameTime(double seconds) { headless.AdvanceFrames(1, seconds); }
    // The events without the hover clears that every pointer move may post.
    Names Significant() const {
        Names out;
        for (const auto& n : events.entries)
            if (n != "HoverCleared") out.push_back(n);
        return out;
    }
    // A role model over a cell, as the role's view lies over the cell it stands on.
    RoleHandler* Model(const std::shared_ptr<RoleEntity>& role, GridCell& cell) {
        if (!models) models = ui.AddCanvas("Models", 20);
        engine::Image* image = ui.AddImage(models, "Model_" + role->GetCfg().id, At(cell), {40, 40});
        auto* handler = image->GetNode().AddComponent<RoleHandler>();
        handler->Setup(role);
        ui.Update();
        return handler;
    }
    // Stays null until the first Model call, so tests without models press the bare cells.
    engine::Node* models = nullptr;
};

TEST_F(BoardDragTest, BenchRoleDraggedOntoTheBoardFliesThereAndSpawns) {
    const auto role = Bench(0, "Knight_1");
    events.Clear();
    FrameTime(0.05);
    // The final false keeps the pointer down at the target, so the hover can be checked before the
    // separate Release.
    pointer.Drag(At(KeepCell(0)), At(PlayerCell(1)), 4, false);
    EXPECT_TRUE(Hovered(PlayerCell(1)));
    pointer.Release(At(PlayerCell(1)));
    // Fly comes before Dropped, so the move is already under way when the drop is announced. No
    // Spawned is logged yet: the cell holds the role at the release, while the world's list is
    // checked after the flight.
    EXPECT_EQ(Significant(), (Names{"DragStarted", "GestureStarted", "Fly", "Dropped", "GestureEnded"}));
    EXPECT_TRUE(std::get<0>(events.Of(BoardEventIds::DragGestureStarted).Last()));  // from the bench
    EXPECT_FALSE(Hovered(PlayerCell(1)));
    EXPECT_EQ(PlayerCell(1).GetRole(), role);
    EXPECT_EQ(IdOn(KeepCell(0)), "");
    Fly();
    EXPECT_EQ(world->playerRoles, (std::vector<std::shared_ptr<RoleEntity>>{role}));
}

TEST_F(BoardDragTest, DropOutsideEveryCellMovesNothing) {
    const auto role = Bench(2, "Mage_1");
    events.Clear();
    pointer.Drag(At(KeepCell(2)), {400, 300}, 4);
    EXPECT_EQ(KeepCell(2).GetRole(), role);
    // Dropped is posted although nothing moved. The board switches its drag markers off on that
    // event, so a drop that misses has to send it as well.
    EXPECT_EQ(Significant(), (Names{"DragStarted", "GestureStarted", "Dropped", "GestureEnded"}));
    EXPECT_EQ(events.entries.back(), "GestureEnded");
    // Read from the raw log, because Significant() filters this name out. The hover is cleared
    // before the gesture is reported as ended.
    EXPECT_EQ(events.entries[events.entries.size() - 2], "HoverCleared");

    // A drop on the dragged cell itself moves nothing either.
    events.Clear();
    // An offset of 30 is still inside the cell, so the drag starts and ends on the same one.
    pointer.Drag(At(KeepCell(2)), At(KeepCell(2)) + Vector2{30, 0}, 2);
    EXPECT_EQ(KeepCell(2).GetRole(), role);
    EXPECT_EQ(events.Count("Fly"), 0);
    EXPECT_EQ(events.Count("Dropped"), 1);
}

TEST_F(BoardDragTest, DuringAFightABenchRoleMovesOnlyBetweenBenchCells) {
    const auto role = Bench(0, "Mage_1");
    SetPhase(BattlePhase::Fighting);
    events.Clear();
    pointer.Drag(At(KeepCell(0)), At(PlayerCell(2)), 4, false);
    // The hover marker stays off for a target that would refuse the role, so it must follow the
    // same phase rule as the drop itself.
    EXPECT_FALSE(Hovered(PlayerCell(2)));
    pointer.Release(At(PlayerCell(2)));
    // The gesture events still frame the drag, but DragStarted and Dropped are absent: the board
    // cells must not light up for a role they cannot take.
    EXPECT_EQ(Significant(), (Names{"GestureStarted", "GestureEnded"}));
    EXPECT_EQ(KeepCell(0).GetRole(), role);

    pointer.Drag(At(KeepCell(0)), At(KeepCell(3)), 4, false);
    EXPECT_TRUE(Hovered(KeepCell(3)));
    pointer.Release(At(KeepCell(3)));
    EXPECT_EQ(KeepCell(3).GetRole(), role);
    EXPECT_EQ(IdOn(KeepCell(0)), "");
}

TEST_F(BoardDragTest, BoardCellsDragOnlyWhilePreparing) {
    const auto role = Field(0, "Knight_1");
    events.Clear();
    pointer.Drag(At(PlayerCell(0)), At(PlayerCell(2)), 4);
    EXPECT_EQ(PlayerCell(2).GetRole(), role);
    // A move between board cells takes the role out of the world (Removed, Count) and enters it
    // again (Spawned, Hud, Count), all inside the release. There is no Fly, unlike a move from the
    // bench.
    EXPECT_EQ(Significant(), (Names{"DragStarted", "GestureStarted", "Removed", "Count", "Spawned", "Hud", "Count",
                                    "Dropped", "GestureEnded"}));
    // The flag is false for a drag that starts on the board and true for one from the bench.
    EXPECT_FALSE(std::get<0>(events.Of(BoardEventIds::DragGestureStarted).Last()));

    SetPhase(BattlePhase::Fighting);
    events.Clear();
    pointer.Drag(At(PlayerCell(2)), At(PlayerCell(4)), 4);
    EXPECT_EQ(PlayerCell(2).GetRole(), role);
    // The end is posted even though no start was, so a listener to GestureEnded cannot rely on
    // having seen GestureStarted.
    EXPECT_EQ(Significant(), (Names{"GestureEnded"}));
}

TEST_F(BoardDragTest, DragThatOutlivesThePreparingPhaseIsDropped) {
    const auto role = Field(1, "Knight_1");
    pointer.Drag(At(PlayerCell(1)), At(PlayerCell(3)), 2, false);
    SetPhase(BattlePhase::Fighting);
    // The first pointer move after the phase change. The log is cleared after it, so the check
    // below covers the release alone.
    pointer.Move(At(PlayerCell(4)));
    events.Clear();
    pointer.Release(At(PlayerCell(4)));
    EXPECT_EQ(PlayerCell(1).GetRole(), role);
    // Compares the whole log: a drag that has been cut off posts neither Dropped nor a hover clear
    // on release, only the end of the gesture.
    EXPECT_EQ(events.entries, (Names{"GestureEnded"}));
}

// The time spent dragging decides, not the distance: both passes move by the same 30 units and
// differ only in frame time.
TEST_F(BoardDragTest, ShortDragEndingOnItsCellIsATap) {
    Field(0, "Knight_1");
    struct Case {
        double frame;
        int taps;
    };
    // Two drag events of the frame time each: 0.6 s is no tap, 0.4 s is one.
    for (const Case c : {Case{0.3, 0}, Case{0.2, 1}}) {
        events.Clear();
        FrameTime(c.frame);
        pointer.Drag(At(PlayerCell(0)), At(PlayerCell(0)) + Vector2{30, 0}, 2);
        EXPECT_EQ(events.Count("Info"), c.taps) << c.frame;
    }
}

TEST_F(BoardDragTest, TapsReachBoardCellsOnlyWhilePreparingAndBenchCellsAlways) {
    Field(0, "Knight_1");
    Bench(1, "Mage_1");
    events.Clear();
    pointer.Click(At(PlayerCell(0)));
    EXPECT_EQ(events.entries, (Names{"Info"}));
    SetPhase(BattlePhase::Fighting);
    events.Clear();
    pointer.Click(At(PlayerCell(0)));
    // A refused click leaves no trace at all, not even a GestureEnded, which a refused drag does
    // post.
    EXPECT_TRUE(events.entries.empty());
    pointer.Click(At(KeepCell(1)));
    EXPECT_EQ(events.entries, (Names{"Info"}));
}

TEST_F(BoardDragTest, EnemyCellsNeverDrag) {
    EnemyCell(0).PlaceRole(MakeRole("Mage_1"), false);
    events.Clear();
    pointer.Drag(At(EnemyCell(0)), At(PlayerCell(0)), 4);
    // A bare enemy cell posts nothing, whereas a role model lying over an enemy cell still posts
    // GestureEnded.
    EXPECT_TRUE(events.entries.empty());
    EXPECT_EQ(IdOn(EnemyCell(0)), "Mage_1");
}

TEST_F(BoardDragTest, BoardRoleDroppedOnTheSellAreaIsSold) {
    Field(3, "Mage_2");
    pointer.Drag(At(PlayerCell(3)), At(SellCell()), 4, false);
    EXPECT_TRUE(Hovered(SellCell()));
    pointer.Release(At(SellCell()));
    EXPECT_EQ(IdOn(PlayerCell(3)), "");
    Fly();
    // The coins are checked after the flight has ended; a star-2 Mage brings 3.
    EXPECT_EQ(shop->coins, 3);
}

// The models cover both cells, so the pointer meets a model at each end of the drag. The pressed
// model has to lead to the cell that holds its role.
TEST_F(BoardDragTest, RoleModelDragsItsCellAndFindsTheCellUnderOtherModels) {
    const auto knight = Field(1, "Knight_1");
    const auto mage = Field(3, "Mage_1");
    Model(knight, PlayerCell(1));
    Model(mage, PlayerCell(3));
    events.Clear();
    // Released over the mage's model: the drop goes to the cell beneath it (a swap).
    pointer.Drag(At(PlayerCell(1)), At(PlayerCell(3)), 4);
    EXPECT_EQ(PlayerCell(3).GetRole(), knight);
    EXPECT_EQ(PlayerCell(1).GetRole(), mage);
    EXPECT_EQ(events.entries.front(), "DragStarted");
    EXPECT_EQ(events.entries.back(), "GestureEnded");
}

TEST_F(BoardDragTest, RoleModelReleasedOverItselfMovesNothingButTaps) {
    const auto knight = Field(1, "Knight_1");
    Model(knight, PlayerCell(1));
    // One drag event at 0.1 s per frame gives a drag time of 0.1 s, well inside the tap limit.
    FrameTime(0.1);
    events.Clear();
    pointer.Drag(At(PlayerCell(1)), At(PlayerCell(1)) + Vector2{12, 0}, 1);
    EXPECT_EQ(PlayerCell(1).GetRole(), knight);
    EXPECT_EQ(events.Count("Info"), 1);
    // The tap comes in addition to the drop: the same release posts both Info and Dropped.
    EXPECT_EQ(events.Count("Dropped"), 1);
    EXPECT_EQ(events.entries.back(), "GestureEnded");
}

TEST_F(BoardDragTest, EnemyModelsAndFightingModelsOnlyTap) {
    const auto enemy = MakeRole("Mage_1");
    EnemyCell(1).PlaceRole(enemy, false);
    Model(enemy, EnemyCell(1));
    events.Clear();
    pointer.Drag(At(EnemyCell(1)), At(PlayerCell(0)), 4);
    EXPECT_EQ(events.entries, (Names{"GestureEnded"}));
    events.Clear();
    pointer.Click(At(EnemyCell(1)));
    EXPECT_EQ(events.entries, (Names{"Info"}));

    const auto knight = Field(2, "Knight_1");
    Model(knight, PlayerCell(2));
    SetPhase(BattlePhase::Fighting);
    events.Clear();
    pointer.Drag(At(PlayerCell(2)), At(PlayerCell(4)), 4);
    EXPECT_EQ(PlayerCell(2).GetRole(), knight);
    // The model follows the phase rule of its cell: once the fight has begun it no longer drags,
    // though the knight belongs to the player.
    EXPECT_EQ(events.entries, (Names{"GestureEnded"}));
}

TEST_F(BoardDragTest, MoveAndRotateRestartsFromWhereTheLastTweenStopped) {
    auto* handler = dynamic_cast<KeepGridHandler*>(KeepCell(0).GetHandler());
    ASSERT_NE(handler, nullptr);
    engine::Node& node = handler->GetNode();
    const engine::Vector3 start = node.LocalPosition();
    handler->MoveAndRotate(start + engine::Vector3{100, 0, 0}, {0, 0, 30}, 0.3f);
    headless.AdvanceSeconds(0.1);
    const engine::Vector3 midway = node.LocalPosition();
    EXPECT_GT(midway.x, start.x);
    EXPECT_LT(midway.x, start.x + 100);
    // Starts 0.1 s into a 0.3 s tween, with the node partway. If the first tween kept running, or
    // the second began at the far end, x would not be below midway 0.05 s later.
    handler->MoveAndRotate(start, {0, 0, 0}, 0.3f);
    headless.AdvanceSeconds(0.05);
    EXPECT_LT(node.LocalPosition().x, midway.x);
    // Together with the 0.05 s above this makes 0.35 s, past the 0.3 s duration, so the node must
    // have come to rest.
    headless.AdvanceSeconds(0.3);
    EXPECT_NEAR(node.LocalPosition().x, start.x, 1e-3f);
}

}  // namespace
}  // namespace quillfen
