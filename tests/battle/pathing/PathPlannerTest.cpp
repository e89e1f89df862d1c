/*
 * Drives a path planner against a small board graph and a request queue, and checks what its role
 * is told and when. A request puts the planner in the queue. The search then advances in slices,
 * either directly through StepSearch or through the queue's LogicTick, and its end is sent to the
 * role as a telegram code. The path is read back from the planner afterwards. Cells count along
 * rows of eight, so cell 9 is column 1 of row 1, at world position (1, 0, 1).
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/pathing/PathPlanner.h"
#include "support/LogCapture.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

using test::kMonster;
using test::kPlayer;

// A role of the player's side with its planner on the 8 x 8 board, and the queue.
class PathPlannerTest : public ::testing::Test {
protected:
    std::shared_ptr<test::FakePathBoard> board = std::make_shared<test::FakePathBoard>(test::MakeBoardGraph());
    std::shared_ptr<PathRequestQueue> queue = std::make_shared<PathRequestQueue>();
    std::shared_ptr<test::FakePathRole> role = std::make_shared<test::FakePathRole>(kPlayer);
    // Built from a plain reference to the role, so it is declared after role: members are
    // destroyed in reverse order and the planner goes first.
    std::unique_ptr<PathPlanner> planner;
    std::vector<std::shared_ptr<test::FakeNavRole>> others;

    void SetUp() override {
        Stand(role, 0);
        planner = std::make_unique<PathPlanner>(*role, board, queue);
    }
    // Sets two separate things: the position, from which a request takes its start cell, and the
    // node's extra info, which marks the role as standing on that cell.
    void Stand(const std::shared_ptr<test::FakePathRole>& r, int cell) {
        r->position = board->CellToWorld(cell);
        board->graph->GetNode(cell)->SetExtraInfo(r);
    }
    void Put(int cell, NavCamp camp) { others.push_back(test::PlaceRole(*board->graph, cell, camp)); }
};

TEST_F(PathPlannerTest, IdlePlannerStepsNothingAndHasNoPath) {
    // An idle planner answers INCOMPLETE just as a running search does. HasSearch is what tells
    // the two apart.
    EXPECT_EQ(planner->StepSearch(), GraphSearchResult::INCOMPLETE);
    EXPECT_FALSE(planner->GetPath().has_value());
    EXPECT_TRUE(role->telegrams.empty());
}

TEST_F(PathPlannerTest, AnswerComesOnTheEndingSliceOnly) {
    Put(2, kMonster);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    EXPECT_EQ(queue->Requests(), (std::vector<PathPlanner*>{planner.get()}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(planner->StepSearch(), GraphSearchResult::INCOMPLETE);
        EXPECT_TRUE(role->telegrams.empty());
    }
    // The role hears the answer before the slice returns and reads its path then.
    std::optional<std::list<PathEdge>> seen;
    role->onTelegram = [&](int) { seen = planner->GetPath(); };
    EXPECT_EQ(planner->StepSearch(), GraphSearchResult::FOUND);
    EXPECT_EQ(role->telegrams, (std::vector<int>{PathPlanner::kPathFound}));
    ASSERT_TRUE(seen.has_value());
    // Two straight steps, 0 to 1 to 2, cost 2. The detour over cell 9 would take two diagonals and
    // cost about 2.83.
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ(seen->back().GetDestination(), (engine::Vector3{2, 0, 0}));
    // The ended search is kept: each call builds the path anew.
    auto again = planner->GetPath();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *seen);
}

TEST_F(PathPlannerTest, NoEnemyAnswersNoPathOnce) {
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    // One tick is enough: a search over the whole empty board takes 66 slices, below the 101 of a
    // tick.
    queue->LogicTick(0);
    EXPECT_TRUE(queue->Requests().empty());
    EXPECT_EQ(role->telegrams, (std::vector<int>{PathPlanner::kNoPath}));
}

TEST_F(PathPlannerTest, AdjacentEnemyGivesAOneEdgePath) {
    Put(9, kMonster);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    queue->LogicTick(0);
    const auto path = planner->GetPath();
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 1u);
    EXPECT_EQ(path->front().GetSource(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(path->front().GetDestination(), (engine::Vector3{1, 0, 1}));
}

TEST_F(PathPlannerTest, BlockedNodeReachesTheSearch) {
    Put(2, kMonster);
    Put(5, kMonster);
    // The second argument is the node to leave out, and -1 leaves out none. With cell 2 blocked,
    // the farther monster on cell 5 becomes the nearest.
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, 2));
    queue->LogicTick(0);
    EXPECT_EQ(planner->GetPath()->back().GetDestination(), (engine::Vector3{5, 0, 0}));
}

TEST_F(PathPlannerTest, RepeatedRequestDropsTheFirstSearchAndRequeuesAtTheEnd) {
    auto other = std::make_shared<test::FakePathRole>(kPlayer);
    other->position = board->CellToWorld(63);
    // The queue holds raw planner pointers. This local planner takes itself out in its destructor,
    // before the fixture's queue goes.
    PathPlanner otherPlanner(*other, board, queue);
    Put(2, kMonster);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    ASSERT_TRUE(otherPlanner.RequestPathToNearestEnemy(kPlayer, -1));
    // Spends one slice on the first search. If the second request kept it, the fourth step below
    // would already answer FOUND.
    planner->StepSearch();
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    EXPECT_EQ(queue->Requests(), (std::vector<PathPlanner*>{&otherPlanner, planner.get()}));
    // The restarted search needs its five slices again.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(planner->StepSearch(), GraphSearchResult::INCOMPLETE);
    EXPECT_EQ(planner->StepSearch(), GraphSearchResult::FOUND);
    EXPECT_EQ(role->telegrams.size(), 1u);
}

TEST_F(PathPlannerTest, SearchesShareEachTicksBudget) {
    // Two lone roles on an empty board: 66 slices each, 132 in all, over a budget
    // of 101 slices per tick.
    auto other = std::make_shared<test::FakePathRole>(kPlayer);
    Stand(other, 63);
    PathPlanner otherPlanner(*other, board, queue);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    ASSERT_TRUE(otherPlanner.RequestPathToNearestEnemy(kPlayer, -1));
    // Served one after the other, the first search would end after 66 slices, within this tick.
    // That both roles are still silent shows the slices are divided between them; the 31 left over
    // fall to the next tick.
    queue->LogicTick(0);
    EXPECT_TRUE(role->telegrams.empty());
    EXPECT_TRUE(other->telegrams.empty());
    EXPECT_EQ(queue->Requests().size(), 2u);
    queue->LogicTick(0);
    EXPECT_EQ(role->telegrams, (std::vector<int>{PathPlanner::kNoPath}));
    EXPECT_EQ(other->telegrams, (std::vector<int>{PathPlanner::kNoPath}));
    EXPECT_TRUE(queue->Requests().empty());
}

TEST_F(PathPlannerTest, CancelledSearchNeverAnswers) {
    Put(2, kMonster);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    planner->StepSearch();
    // The role leaves its battle world with its request still queued.
    role->inWorld = false;
    planner->CancelSearch();
    EXPECT_TRUE(queue->Requests().empty());
    EXPECT_FALSE(planner->HasSearch());
    // A late answer could come through the queue or through a direct step, so both are tried.
    queue->LogicTick(0);
    EXPECT_EQ(planner->StepSearch(), GraphSearchResult::INCOMPLETE);
    EXPECT_TRUE(role->telegrams.empty());
}

TEST_F(PathPlannerTest, DestroyedPlannerLeavesTheQueue) {
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    // Must unqueue the planner, or the tick below would step through a dangling pointer.
    planner.reset();
    EXPECT_TRUE(queue->Requests().empty());
    queue->LogicTick(0);
}

TEST_F(PathPlannerTest, RequestWithoutABoardPositionOrBattleFails) {
    test::LogCapture log;
    role->hasSceneObject = false;
    EXPECT_FALSE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    EXPECT_FALSE(planner->HasSearch());
    EXPECT_TRUE(queue->Requests().empty());
    role->hasSceneObject = true;
    // Drops the fixture's reference. The request then fails because the planner does not keep the
    // queue alive itself.
    queue.reset();
    EXPECT_FALSE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(PathPlannerTest, StartCellIsTheCellUnderTheRole) {
    // Off the board positions clamp onto the border; 2.5 rounds to 2.
    role->position = board->origin + engine::Vector3{2.5f, 0, -4.0f};
    Put(3, kMonster);
    ASSERT_TRUE(planner->RequestPathToNearestEnemy(kPlayer, -1));
    queue->LogicTick(0);
    const auto path = planner->GetPath();
    ASSERT_EQ(path->size(), 1u);
    EXPECT_EQ(path->front().GetSource(), (engine::Vector3{2, 0, 0}));
}

}  // namespace
}  // namespace quillfen
