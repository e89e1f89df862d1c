/*
 * Covers the uninformed searches and the all-pairs cost table on two kinds of graph. The fixture's
 * graph is one way, so reversed queries fail on it, while the board graph can be walked in both
 * directions. Both searches return a found flag and fill a path from the target back to the
 * source. The table holds only costs, with 0 wherever there is no route.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/GraphBuildMaps.h"
#include "battle/pathing/GraphNode.h"
#include "battle/pathing/GraphUtil.h"
#include "battle/pathing/MapGraphEdge.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/SparseDigraph.h"
#include "battle/pathing/SparseGraph.h"

namespace quillfen {
namespace {

using MapGraph = SparseGraph<GraphNode, MapGraphEdge>;
using BoardGraph = SparseDigraph<NavGraphNode, BoardGraphEdge>;

// 0 -> 1 -> 3 -> 4, 0 -> 2 -> 3, a costly shortcut 1 -> 4, and 5 on its own.
class GraphRoutines : public ::testing::Test {
protected:
    // The order of the edges is part of the fixture, because depth first takes the last one
    // queued. Leaving 0, that is the edge to 2, hence the route 4, 3, 2, 0. With the first two
    // edges swapped it would go to 1 and straight on to 4.
    void SetUp() override {
        for (int i = 0; i < 6; ++i) graph.AddNode(std::make_shared<GraphNode>(-1));
        for (const auto& [from, to, cost] : std::vector<std::tuple<int, int, float>>{
                 {0, 1, 1.0f}, {0, 2, 1.0f}, {1, 3, 1.0f}, {1, 4, 5.0f}, {2, 3, 1.0f}, {3, 4, 1.0f}}) {
            auto edge = std::make_shared<MapGraphEdge>(from, to, cost);
            graph.AddEdge(edge);
        }
    }
    static std::vector<int> Indices(const std::vector<std::shared_ptr<GraphNode>>& path) {
        std::vector<int> out;
        for (const auto& node : path) out.push_back(node->GetIndex());
        return out;
    }
    MapGraph graph;
};

TEST_F(GraphRoutines, BreadthAndDepthFirstFindTheirOwnRoutesFromTheTargetBack) {
    struct Case {
        bool depthFirst;
        int source;
        int target;
        bool found;
        std::vector<int> path;
    };
    const Case cases[] = {
        // Breadth first: fewest edges, whatever they cost.
        {false, 0, 4, true, {4, 1, 0}},
        // Depth first: the last edge queued is walked first.
        {true, 0, 4, true, {4, 3, 2, 0}},
        {false, 2, 2, true, {2}},
        {true, 2, 2, true, {2}},
        // The edges are one way, 5 has none, 9 is no node.
        {false, 4, 0, false, {}},
        {true, 0, 5, false, {}},
        {false, 9, 0, false, {}},
        {true, 0, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.depthFirst ? "depth" : "breadth") + " " + std::to_string(c.source) + " -> " +
                     std::to_string(c.target));
        std::vector<std::shared_ptr<GraphNode>> path{graph.GetNode(5)};  // stale content is cleared
        const bool found = c.depthFirst ? GraphBuildMaps::FindPathDepthFirst(graph, c.source, c.target, path)
                                        : GraphBuildMaps::FindPathBreadthFirst(graph, c.source, c.target, path);
        EXPECT_EQ(found, c.found);
        // On failure the expected path is empty, so the stale node 5 must be gone even when source
        // or target is invalid.
        EXPECT_EQ(Indices(path), c.path);
    }
}

TEST_F(GraphRoutines, TheCostTableHoldsTheCheapestCostBetweenEveryPair) {
    // Removing a node does not renumber the others, so the table keeps six rows and columns. In
    // row 0, node 4 costs 1 + 1 + 1 = 3 and not 1 + 5 = 6. The zeros there have different
    // meanings: 0 is the node itself, 2 is removed and 5 is unreachable.
    graph.RemoveNode(2);
    const std::vector<std::vector<float>> table = GraphUtil::BuildCostTable(graph);
    ASSERT_EQ(table.size(), 6u);
    // Without 2 the way to 3 goes through 1; 4 is cheaper through 3 than by the shortcut.
    EXPECT_EQ(table[0], (std::vector<float>{0, 1, 0, 2, 3, 0}));
    EXPECT_EQ(table[1], (std::vector<float>{0, 0, 0, 1, 2, 0}));
    // A removed node's row, a node with no way out and the lone node are all zero.
    for (int row : {2, 4, 5}) EXPECT_EQ(table[static_cast<std::size_t>(row)], std::vector<float>(6, 0.0f)) << row;
}

TEST(GraphCostTable, TheBoardGraphRunsBothWaysAndCountsItsDiagonals) {
    BoardGraph board;
    for (int i = 0; i < 3; ++i) board.AddNode(std::make_shared<NavGraphNode>(engine::Vector3(i, 0, 0)));
    // Each edge is added in one direction only; the graph supplies the way back, which the row for
    // node 2 and the search from 2 to 0 depend on.
    board.AddEdge(std::make_shared<BoardGraphEdge>(0, 1, 1.0f));
    board.AddEdge(std::make_shared<BoardGraphEdge>(1, 2, 1.0f));
    board.AddEdge(std::make_shared<BoardGraphEdge>(0, 2, 1.4142135f));
    const auto table = GraphUtil::BuildCostTable(board);
    // The diagonal at about 1.41 beats the two straight steps, which add up to 2.
    EXPECT_EQ(table[0], (std::vector<float>{0, 1, 1.4142135f}));
    EXPECT_EQ(table[2], (std::vector<float>{1.4142135f, 1, 0}));
    std::vector<std::shared_ptr<NavGraphNode>> path;
    ASSERT_TRUE(GraphBuildMaps::FindPathBreadthFirst(board, 2, 0, path));
    EXPECT_EQ(path.size(), 2u);
}

}  // namespace
}  // namespace quillfen
