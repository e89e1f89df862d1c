#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/board/BattlefieldGraph.h"
#include "battle/board/PathRequestQueue.h"
#include "battle/pathing/PathPlanner.h"
#include "config/MapCfg.h"
#include "tests/support/PathingBoard.h"

namespace quillfen {
namespace {

// Planners searching a board of one row for an enemy. With no enemy in reach a
// search settles every cell it reaches and ends on the step after: a row of n
// cells takes n + 2 steps. An enemy on the start cell ends the search at once.
class PathRequestQueueTest : public ::testing::Test {
protected:
    // Size() changes the process-wide board size.

    void Size(int w, int h) {
        MapCfg map;
        map.boardWidth = w;
        map.boardHeight = h;
        board = std::make_shared<BattlefieldGraph>();
        board->BuildBoard(&map);
    }
    PathPlanner& Planner(float x, NavCamp camp = test::kPlayer) {
        roles.push_back(std::make_unique<test::FakePathRole>(camp));
        roles.back()->position = {x, 0, 0};
        planners.push_back(std::make_unique<PathPlanner>(*roles.back(), board, queue));
        EXPECT_TRUE(planners.back()->RequestPathToNearestEnemy(camp, -1));
        return *planners.back();
    }

    std::shared_ptr<BattlefieldGraph> board;
    std::shared_ptr<PathRequestQueue> queue = std::make_shared<PathRequestQueue>();
    std::vector<std::unique_ptr<test::FakePathRole>> roles;
    // Declared after the roles: planners go first.
    std::vector<std::unique_ptr<PathPlanner>> planners;
    std::vector<std::shared_ptr<test::FakeNavRole>> occupants;
};

TEST_F(PathRequestQueueTest, EmptyQueueTickChangesNothing) {
    queue->LogicTick(33);
    EXPECT_EQ(queue->Cursor(), 0);
}

TEST_F(PathRequestQueueTest, OneTickStepsASearchAtMostOneHundredAndOneTimes) {
    // A search over n cells with no enemy takes n + 2 steps.
    struct Case {
        int cells;
        int ticks;
    };
    for (const Case c : {Case{99, 1}, Case{100, 2}, Case{148, 2}, Case{200, 2}, Case{201, 3}}) {
        planners.clear();
        roles.clear();
        Size(c.cells, 1);
        Planner(0);
        for (int tick = 1; tick < c.ticks; ++tick) queue->LogicTick(33);
        EXPECT_EQ(queue->Requests().size(), 1u) << c.cells;
        EXPECT_TRUE(roles[0]->telegrams.empty()) << c.cells;
        queue->LogicTick(33);
        EXPECT_TRUE(queue->Requests().empty()) << c.cells;
        EXPECT_EQ(roles[0]->telegrams, (std::vector<int>{PathPlanner::kNoPath})) << c.cells;
    }
}

TEST_F(PathRequestQueueTest, RoundRobinResumesWhereTheLastTickStopped) {
    Size(149, 1);
    Planner(0);
    Planner(1);
    Planner(2);
    queue->LogicTick(33);
    // A and B 34 steps, C 33: the tick ends on B and the next begins with C.
    EXPECT_EQ(queue->Cursor(), 2);
    EXPECT_EQ(queue->Requests().size(), 3u);
}

TEST_F(PathRequestQueueTest, AnEndedSearchLeavesWithoutSkippingTheNext) {
    Size(149, 1);
    // A and C are monsters that find no enemy; B is a player with a monster on its cell.
    occupants.push_back(test::PlaceRole(*board->GetBoardGraph(), 5, test::kMonster));
    PathPlanner& a = Planner(20, test::kMonster);
    PathPlanner& b = Planner(5);
    PathPlanner& c = Planner(40, test::kMonster);
    std::vector<std::string> order;
    roles[1]->onTelegram = [&](int code) { order.push_back("B" + std::to_string(code)); };
    queue->LogicTick(33);
    EXPECT_EQ(order, (std::vector<std::string>{"B10001"}));
    EXPECT_EQ(queue->Requests(), (std::vector<PathPlanner*>{&a, &c}));
    (void)b;
}

TEST_F(PathRequestQueueTest, AddIsIdempotentAndRemoveKeepsTheCursor) {
    Size(149, 1);
    PathPlanner& a = Planner(0);
    Planner(1);
    Planner(2);
    queue->Add(a);
    EXPECT_EQ(queue->Requests().size(), 3u);
    queue->LogicTick(33);
    queue->Remove(a);
    EXPECT_EQ(queue->Cursor(), 2);
    EXPECT_EQ(queue->Requests().size(), 2u);
    queue->Remove(a);  // not queued: nothing
    EXPECT_EQ(queue->Requests().size(), 2u);
    // The cursor past the end wraps on the next tick.
    queue->LogicTick(33);
    EXPECT_EQ(queue->Requests().size(), 2u);
}

}  // namespace
}  // namespace quillfen
