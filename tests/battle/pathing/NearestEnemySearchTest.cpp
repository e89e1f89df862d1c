#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <random>
#include <vector>

#include "battle/pathing/NearestEnemySearch.h"
#include "battle/pathing/SparseGraph.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

using test::kDiagonalCost;
using test::kMonster;
using test::kPlayer;
using Search = NearestEnemySearch<NavGraphNode, BoardGraphEdge>;

struct Outcome {
    GraphSearchResult result;
    int steps;  // steps taken, the ending one included
};

// Steps until the search ends, at most `limit` steps.
Outcome RunToEnd(Search& search, int limit = 1000) {
    for (int step = 1; step <= limit; ++step) {
        const GraphSearchResult r = search.Step();
        if (r != GraphSearchResult::INCOMPLETE) return {r, step};
    }
    return {GraphSearchResult::INCOMPLETE, limit};
}

std::vector<std::pair<int, int>> CellSteps(const std::list<PathEdge>& path) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : path) {
        const auto cell = [](engine::Vector3 p) { return static_cast<int>(p.x) + 8 * static_cast<int>(p.z); };
        out.emplace_back(cell(e.GetSource()), cell(e.GetDestination()));
    }
    return out;
}

// The 8 x 8 board with the searching player role on cell 0.
class NearestEnemyOnBoard : public ::testing::Test {
protected:
    std::shared_ptr<test::BoardGraph> graph = test::MakeBoardGraph(8, 8);
    std::shared_ptr<test::FakeNavRole> searcher = test::PlaceRole(*graph, 0, kPlayer);
    std::vector<std::shared_ptr<test::FakeNavRole>> others;

    void Put(int cell, NavCamp camp, bool dead = false, bool moving = false) {
        others.push_back(test::PlaceRole(*graph, cell, camp, dead, moving));
    }
    Search Make(int source = 0, int blocked = -1) { return Search(graph, source, kPlayer, searcher.get(), blocked); }
};

TEST_F(NearestEnemyOnBoard, StraightRowToAnEnemyTwoCellsAway) {
    Put(2, kMonster);
    Search s = Make();
    // Read through the base, as the planner holds its search.
    const GraphSearch<BoardGraphEdge>& base = s;
    EXPECT_EQ(base.GetSearchKind(), GraphSearchKind::DIJKSTRA);
    EXPECT_EQ(RunToEnd(s).steps, 5);  // pops 0, 1, 8, 9, then 2
    EXPECT_EQ(s.GetTarget(), 2);
    const auto path = base.GetPathAsPathEdges();
    EXPECT_EQ(CellSteps(path), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    for (const auto& e : path) EXPECT_EQ(e.GetCost(), 1.0f);
    EXPECT_EQ(base.GetCostToTarget(), 2.0f);
    EXPECT_EQ(base.GetPathToTarget(), (std::vector<int>{2, 1, 0}));
}

TEST_F(NearestEnemyOnBoard, StandingAllyIsWalkedAroundDiagonally) {
    Put(2, kMonster);
    Put(1, kPlayer);
    Search s = Make();
    // Pops 0, 8, 9, 0 (the start a second time), 16, 10, 17, then 2.
    EXPECT_EQ(RunToEnd(s).steps, 8);
    const auto path = s.GetPathAsPathEdges();
    EXPECT_EQ(CellSteps(path), (std::vector<std::pair<int, int>>{{0, 9}, {9, 2}}));
    for (const auto& e : path) EXPECT_EQ(e.GetCost(), kDiagonalCost);
    EXPECT_EQ(s.GetCostToTarget(), kDiagonalCost + kDiagonalCost);
    EXPECT_EQ(s.GetPathToTarget(), (std::vector<int>{2, 9, 0}));
}

TEST_F(NearestEnemyOnBoard, MovingOrDeadAllyDoesNotBlock) {
    for (bool moving : {true, false}) {
        auto ally = test::PlaceRole(*graph, 1, kPlayer, /*dead=*/!moving, moving);
        Put(2, kMonster);
        Search s = Make();
        EXPECT_EQ(RunToEnd(s).steps, 5) << (moving ? "moving" : "dead");
        EXPECT_EQ(CellSteps(s.GetPathAsPathEdges()), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    }
}

TEST_F(NearestEnemyOnBoard, EnemyOnTheBlockedCellIsNeverReached) {
    Put(2, kMonster);
    Put(5, kMonster);
    Search s = Make(0, 2);
    EXPECT_EQ(RunToEnd(s).result, GraphSearchResult::FOUND);
    EXPECT_EQ(s.GetTarget(), 5);
    const auto path = s.GetPathAsPathEdges();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(CellSteps(path).back().second, 5);
    for (const auto& [from, to] : CellSteps(path)) EXPECT_NE(to, 2);
}

TEST_F(NearestEnemyOnBoard, FreeBlockedCellIsEnteredLikeAnyOther) {
    Put(2, kMonster);
    Search s = Make(0, 1);
    EXPECT_EQ(RunToEnd(s).steps, 5);
    EXPECT_EQ(CellSteps(s.GetPathAsPathEdges()), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

TEST_F(NearestEnemyOnBoard, EmptyBoardIsExhaustedWithTheStartPoppedTwice) {
    Search s = Make();
    const Outcome o = RunToEnd(s);
    EXPECT_EQ(o.result, GraphSearchResult::NOT_FOUND);
    EXPECT_EQ(o.steps, 66);  // 64 cells, cell 0 twice, then the empty queue
    EXPECT_EQ(s.Step(), GraphSearchResult::NOT_FOUND);
}

TEST_F(NearestEnemyOnBoard, EnemiesWalledOffByStandingAlliesAreNotFound) {
    Put(63, kMonster);
    for (int cell : {54, 55, 62}) Put(cell, kPlayer);
    Search s = Make();
    EXPECT_EQ(RunToEnd(s).result, GraphSearchResult::NOT_FOUND);
    EXPECT_TRUE(s.GetPathAsPathEdges().empty());
}

TEST_F(NearestEnemyOnBoard, EnemyOnTheStartCellIsFoundAtOnce) {
    graph->GetNode(0)->SetExtraInfo(nullptr);
    Put(0, kMonster);
    Search s = Make();
    EXPECT_EQ(s.Step(), GraphSearchResult::FOUND);
    EXPECT_TRUE(s.GetPathAsPathEdges().empty());
    EXPECT_EQ(s.GetPathToTarget(), (std::vector<int>{0}));
    EXPECT_EQ(s.GetCostToTarget(), 0.0f);
}

TEST_F(NearestEnemyOnBoard, CheaperEnemyWinsOverOneDiscoveredFirst) {
    // From cell 9 the diagonal 0 is listed (and discovered) before the straight 10.
    graph->GetNode(0)->SetExtraInfo(nullptr);
    graph->GetNode(9)->SetExtraInfo(searcher);
    Put(0, kMonster);
    Put(10, kMonster);
    Search s = Make(9);
    EXPECT_EQ(RunToEnd(s).result, GraphSearchResult::FOUND);
    EXPECT_EQ(s.GetTarget(), 10);
    EXPECT_EQ(s.GetCostToTarget(), 1.0f);
}

TEST_F(NearestEnemyOnBoard, AnyOtherCampCountsAsEnemy) {
    Put(1, 0 /* no camp */, /*dead=*/true);
    Search s = Make();
    EXPECT_EQ(RunToEnd(s).steps, 2);  // pops 0, then 1
    EXPECT_EQ(s.GetTarget(), 1);
}

TEST_F(NearestEnemyOnBoard, ResultListsAreNewEachCall) {
    Put(3, kMonster);
    Search s = Make();
    RunToEnd(s);
    auto first = s.GetPathAsPathEdges();
    const auto second = s.GetPathAsPathEdges();
    first.clear();
    EXPECT_EQ(second.size(), 3u);
    auto it = second.begin();
    for (auto next = std::next(it); next != second.end(); ++it, ++next) EXPECT_EQ(it->GetDestination(), next->GetSource());
}

// The searches of several roles share each logic tick's budget of steps; each step
// reads the board as it stands then.
TEST_F(NearestEnemyOnBoard, SlicedAcrossTicksItSeesTheBoardOfEachStep) {
    Search s = Make();
    constexpr int kBudget = 10;
    for (int i = 0; i < kBudget; ++i) ASSERT_EQ(s.Step(), GraphSearchResult::INCOMPLETE);
    // Between ticks an enemy arrives on a cell already settled and one still ahead.
    Put(1, kMonster);
    Put(62, kMonster);
    int ticks = 1;
    GraphSearchResult r = GraphSearchResult::INCOMPLETE;
    while (r == GraphSearchResult::INCOMPLETE && ticks < 20) {
        ++ticks;
        for (int i = 0; i < kBudget && r == GraphSearchResult::INCOMPLETE; ++i) r = s.Step();
    }
    EXPECT_EQ(r, GraphSearchResult::FOUND);
    EXPECT_EQ(s.GetTarget(), 62);  // cell 1 was settled before its enemy came
    EXPECT_GT(ticks, 2);
    EXPECT_EQ(CellSteps(s.GetPathAsPathEdges()).back().second, 62);
}

TEST_F(NearestEnemyOnBoard, AllyStoppingOnAQueuedCellDoesNotUnqueueIt) {
    Put(2, kMonster);
    Search s = Make();
    ASSERT_EQ(s.Step(), GraphSearchResult::INCOMPLETE);  // cell 1 is queued now
    Put(1, kPlayer);
    // Cell 1 still comes out, is settled and expanded, and the path runs through it.
    EXPECT_EQ(RunToEnd(s).result, GraphSearchResult::FOUND);
    EXPECT_EQ(CellSteps(s.GetPathAsPathEdges()), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

// Boards up to the fight's 64 cells keep the search's arrays inside it, larger ones allocate
// them: both find the diagonal to the far corner at its float sum, and exhaust an empty board
// after every cell and the start a second time.
TEST(NearestEnemySearch, SmallAndLargeBoardsSearchAlike) {
    for (int side : {3, 8, 9, 12}) {
        auto graph = test::MakeBoardGraph(side, side);
        auto searcher = test::PlaceRole(*graph, 0, kPlayer);
        Search lone(graph, 0, kPlayer, searcher.get(), -1);
        EXPECT_EQ(lone.GetCostToTarget(), 0.0f) << side;
        const Outcome o = RunToEnd(lone, 10000);
        EXPECT_EQ(o.result, GraphSearchResult::NOT_FOUND) << side;
        EXPECT_EQ(o.steps, side * side + 2) << side;

        const int corner = side * side - 1;
        auto enemy = test::PlaceRole(*graph, corner, kMonster);
        Search s(graph, 0, kPlayer, searcher.get(), -1);
        ASSERT_EQ(RunToEnd(s, 10000).result, GraphSearchResult::FOUND) << side;
        EXPECT_EQ(s.GetTarget(), corner);
        float cost = 0.0f;
        std::vector<int> diagonal;
        for (int k = side - 1; k >= 0; --k) diagonal.push_back(k * (side + 1));
        for (int k = 1; k < side; ++k) cost += kDiagonalCost;
        EXPECT_EQ(s.GetPathToTarget(), diagonal) << side;
        EXPECT_EQ(s.GetCostToTarget(), cost) << side;
    }
}

// The board graph is searched through its flat edges, any other graph through its edge lists:
// over random layouts (both camps, dead and moving roles, a blocked cell) a directed map graph
// holding the same nodes and the same edges in the same order gives the same steps, enemy,
// path and cost.
TEST(NearestEnemySearch, AnyOtherGraphIsSearchedAsTheBoard) {
    auto board = test::MakeBoardGraph(8, 8);
    auto map = std::make_shared<SparseGraph<NavGraphNode, BoardGraphEdge>>();
    for (int i = 0; i < board->GetNodeCount(); ++i) map->AddNode(board->GetNode(i));
    for (const auto& e : board->GetEdges()) {
        map->AddEdge(std::make_shared<BoardGraphEdge>(e->GetFrom(), e->GetTo(), e->GetCost()));
    }
    std::mt19937 random(31122026);
    for (int trial = 0; trial < 200; ++trial) {
        for (int cell = 0; cell < 64; ++cell) board->GetNode(cell)->SetExtraInfo(nullptr);
        std::vector<std::shared_ptr<test::FakeNavRole>> roles;
        const int start = static_cast<int>(random() % 64);
        roles.push_back(test::PlaceRole(*board, start, kPlayer));
        const int others = static_cast<int>(random() % 30);
        for (int k = 0; k < others; ++k) {
            const int cell = static_cast<int>(random() % 64);
            if (cell == start) continue;
            const NavCamp camp = random() % 3 == 0 ? kMonster : kPlayer;
            roles.push_back(test::PlaceRole(*board, cell, camp, random() % 8 == 0, random() % 8 == 0));
        }
        const int blocked = static_cast<int>(random() % 65) - 1;
        Search onBoard(board, start, kPlayer, roles[0].get(), blocked);
        Search onMap(map, start, kPlayer, roles[0].get(), blocked);
        GraphSearchResult r;
        int steps = 0;
        do {
            r = onBoard.Step();
            ASSERT_EQ(onMap.Step(), r) << "trial " << trial << ", step " << steps;
            ++steps;
        } while (r == GraphSearchResult::INCOMPLETE);
        EXPECT_EQ(onMap.GetTarget(), onBoard.GetTarget()) << "trial " << trial;
        EXPECT_EQ(onMap.GetPathToTarget(), onBoard.GetPathToTarget()) << "trial " << trial;
        EXPECT_EQ(onMap.GetCostToTarget(), onBoard.GetCostToTarget()) << "trial " << trial;
    }
}

TEST(NearestEnemySearch, StartOutsideTheBoardFails) {
    auto graph = test::MakeBoardGraph(3, 3);
    EXPECT_ANY_THROW(Search(graph, 9, kPlayer, nullptr, -1));
}

}  // namespace
}  // namespace quillfen
