/*
 * Follows a role's navigator from a path request to walking the found path edge by edge. The
 * request goes through the navigator's planner, a queue tick runs the search, and the role's
 * telegram handler calls StartPath while that tick is still running. StartPath takes over the
 * planner's path and clears the target node, after which the tests read or advance the current
 * edge.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/pathing/RoleNavigator.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

using test::kMonster;
using test::kPlayer;

class RoleNavigatorTest : public ::testing::Test {
protected:
    std::shared_ptr<test::FakePathBoard> board = std::make_shared<test::FakePathBoard>(test::MakeBoardGraph());
    std::shared_ptr<PathRequestQueue> queue = std::make_shared<PathRequestQueue>();
    std::shared_ptr<test::FakePathRole> role = std::make_shared<test::FakePathRole>(kPlayer);
    // Initialised from the members above, so it must stay declared after them. The role is passed
    // twice because it fills two of the constructor's parameters.
    RoleNavigator navigator{*role, *role, board, queue};
    std::vector<std::shared_ptr<test::FakeNavRole>> others;

    // The find-path state's answer to path found.
    void SetUp() override {
        role->onTelegram = [this](int code) {
            if (code == PathPlanner::kPathFound) navigator.StartPath();
        };
    }
    void FindFrom(int cell) {
        role->position = board->CellToWorld(cell);
        // The navigator's target node is passed as the node to block. A failed ASSERT here leaves
        // this helper only; the calling test goes on.
        ASSERT_TRUE(navigator.GetPathPlanner().RequestPathToNearestEnemy(kPlayer, navigator.GetTargetNode()));
        queue->LogicTick(0);
    }
};

TEST_F(RoleNavigatorTest, StartsWithNoCellNoPathAndAnIdlePlanner) {
    EXPECT_EQ(navigator.GetCellIndex(), -1);
    EXPECT_EQ(navigator.GetTargetNode(), -1);
    EXPECT_EQ(navigator.GetOrderIndex(), 0);
    EXPECT_EQ(navigator.GetWaitTime(), 0);
    EXPECT_FALSE(navigator.GetPathEdge().has_value());
    EXPECT_FALSE(navigator.GetPathPlanner().HasSearch());
    EXPECT_EQ(navigator.GetSteering().GetVelocity(), (engine::Vector3{}));
}

TEST_F(RoleNavigatorTest, PathToAnAdjacentEnemyIsOneStep) {
    others.push_back(test::PlaceRole(*board->graph, 1, kMonster));
    // Any cell other than the monster's will do: it is blocked in the search, and StartPath must
    // reset it to -1.
    navigator.SetTargetNode(17);
    FindFrom(0);
    const auto step = navigator.GetPathEdge();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ((*step)->GetDestination(), (engine::Vector3{1, 0, 0}));
    EXPECT_FALSE(navigator.NextPathEdge(*step).has_value());
    EXPECT_EQ(navigator.GetTargetNode(), -1);
}

TEST_F(RoleNavigatorTest, WalkingAdvancesToTheEndOfThePath) {
    others.push_back(test::PlaceRole(*board->graph, 3, kMonster));
    FindFrom(0);
    int steps = 0;
    for (auto at = navigator.GetPathEdge(); at; at = navigator.GetPathEdge()) {
        ++steps;
        // Past the last edge NextPathEdge gives an empty value. Storing it ends the loop, here
        // after 0 to 1, 1 to 2 and 2 to 3.
        navigator.SetPathEdge(navigator.NextPathEdge(*at));
    }
    EXPECT_EQ(steps, 3);
}

TEST_F(RoleNavigatorTest, EnemyOnTheStartCellGivesNoStep) {
    others.push_back(test::PlaceRole(*board->graph, 0, kMonster));
    FindFrom(0);
    // The search does succeed, but its path has no edges, so path found does not promise a first
    // step.
    EXPECT_EQ(role->telegrams, (std::vector<int>{PathPlanner::kPathFound}));
    EXPECT_FALSE(navigator.GetPathEdge().has_value());
}

TEST_F(RoleNavigatorTest, StartPathWithoutASearchLeavesNoPath) {
    navigator.SetTargetNode(4);
    // Even with nothing to start, the target node is cleared.
    navigator.StartPath();
    EXPECT_FALSE(navigator.GetPathEdge().has_value());
    EXPECT_EQ(navigator.GetTargetNode(), -1);
}

TEST_F(RoleNavigatorTest, LeavingTheWorldCancelsTheQueuedSearch) {
    others.push_back(test::PlaceRole(*board->graph, 63, kMonster));
    role->position = board->CellToWorld(0);
    ASSERT_TRUE(navigator.GetPathPlanner().RequestPathToNearestEnemy(kPlayer, -1));
    navigator.CancelSearch();
    // A search of this board ends within one tick, so without the cancel the role would have its
    // answer here.
    queue->LogicTick(0);
    EXPECT_TRUE(role->telegrams.empty());
}

}  // namespace
}  // namespace quillfen
