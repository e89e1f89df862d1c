/*
 * Checks a graph that keeps nodes in numbered slots and a list of outgoing edges for each slot.
 * The first half reads a ready 8 x 8 board, where neighbours are linked both ways. The second half
 * builds small graphs by hand and changes them. While the graph is undirected, adding or removing
 * an edge also handles its reverse; SetDigraph switches that off for later calls and leaves stored
 * edges alone. Removing a node empties its slot without renumbering the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/pathing/GraphEdge.h"
#include "battle/pathing/GraphNode.h"
#include "battle/pathing/SparseDigraph.h"
#include "support/LogCapture.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

using test::BoardGraph;
using test::kDiagonalCost;

// Lists the targets in stored order. The node must be on the board, as the edge list is null
// otherwise.
std::vector<int> Targets(const BoardGraph& graph, int node) {
    std::vector<int> to;
    for (const auto& e : *graph.GetNodeEdges(node)) to.push_back(e->GetTo());
    return to;
}

class BoardDigraph : public ::testing::Test {
protected:
    std::shared_ptr<BoardGraph> graph = test::MakeBoardGraph(8, 8);
};

TEST_F(BoardDigraph, HasOneNodePerCellAndEveryNeighbourPairBothWays) {
    EXPECT_EQ(graph->GetNodeCount(), 64);
    // There are 56 neighbour pairs along rows, 56 along columns and 98 on diagonals. That makes
    // 210 pairs, stored once in each direction.
    EXPECT_EQ(graph->GetEdgeCount(), 420);
    EXPECT_FALSE(graph->IsDigraph());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(graph->GetNode(i)->GetIndex(), i);
}

TEST_F(BoardDigraph, EdgeListsRunInBuildOrder) {
    // Cell 27 is column 3 of row 3: 26 and 28 lie beside it, 18 to 20 in the row before, 34 to 36
    // in the row after.
    EXPECT_EQ(Targets(*graph, 27), (std::vector<int>{26, 19, 18, 20, 28, 34, 35, 36}));
    std::vector<float> costs;
    for (const auto& e : *graph->GetNodeEdges(27)) costs.push_back(e->GetCost());
    EXPECT_EQ(costs, (std::vector<float>{1, 1, kDiagonalCost, kDiagonalCost, 1, kDiagonalCost, 1, kDiagonalCost}));
    EXPECT_EQ(Targets(*graph, 0), (std::vector<int>{1, 8, 9}));
    EXPECT_EQ(Targets(*graph, 7), (std::vector<int>{6, 14, 15}));
    EXPECT_EQ(Targets(*graph, 9), (std::vector<int>{8, 1, 0, 2, 10, 16, 17, 18}));
    EXPECT_EQ(Targets(*graph, 56), (std::vector<int>{48, 49, 57}));
    EXPECT_EQ(Targets(*graph, 63), (std::vector<int>{62, 55, 54}));
}

TEST_F(BoardDigraph, ReverseEdgesAreSeparateBoardEdges) {
    const auto& forward = graph->GetEdge(9, 0);
    const auto& reverse = graph->GetEdge(0, 9);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(reverse, nullptr);
    EXPECT_NE(forward, reverse);
    EXPECT_EQ(reverse->GetCost(), kDiagonalCost);
    // A cost set on one direction must not reach the other, so the two may differ.
    forward->SetCost(5.0f);
    EXPECT_EQ(reverse->GetCost(), kDiagonalCost);
}

TEST_F(BoardDigraph, LookupsOutsideTheBoardMissAndANodeOutsideItThrows) {
    EXPECT_EQ(graph->GetEdge(7, 8), nullptr);  // consecutive indices, not neighbours
    EXPECT_EQ(graph->GetEdge(0, -1), nullptr);
    EXPECT_EQ(graph->GetEdge(63, 64), nullptr);
    EXPECT_FALSE(graph->HasEdge(63, 64));
    // A node off the board gives null and not an empty list, so callers must test before walking
    // it.
    EXPECT_EQ(graph->GetNodeEdges(-1), nullptr);
    EXPECT_EQ(graph->GetNodeEdges(64), nullptr);
    // Both calls hand out the same stored list, not a fresh copy.
    EXPECT_EQ(graph->GetNodeEdges(5), graph->GetNodeEdges(5));
    // A node lookup never answers null on the board, also through the interface the searches hold.
    const IGraph<NavGraphNode, BoardGraphEdge>& shared = *graph;
    for (int bad : {64, -1, -2}) {
        try {
            (void)shared.GetNode(bad);
            ADD_FAILURE() << bad << " returned";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "invalid index") << bad;
        }
    }
    EXPECT_EQ(graph->GetNodeCount(), 64);
}

using PlainGraph = SparseDigraph<GraphNode, GraphEdge>;

// Nodes made with index -1 claim no slot; AddNode numbers them 0, 1, 2 and so on.
std::unique_ptr<PlainGraph> GraphOf(int nodes) {
    auto g = std::make_unique<PlainGraph>();
    for (int i = 0; i < nodes; ++i) g->AddNode(std::make_shared<GraphNode>(-1));
    return g;
}

TEST(SparseDigraph, AddNodeAppendsWhateverTheIndexUnlessItNamesASlot) {
    auto g = GraphOf(3);
    auto fresh = std::make_shared<GraphNode>(-1);
    // Returns the next free index, one past the slot the node received: the fourth node sits in
    // slot 3 and the call answers 4.
    EXPECT_EQ(g->AddNode(fresh), 4);
    EXPECT_EQ(fresh->GetIndex(), 3);
    // An index beyond the end is not kept and leaves no gap: 100 becomes 4.
    auto far = std::make_shared<GraphNode>(100);
    g->AddNode(far);
    EXPECT_EQ(far->GetIndex(), 4);
    for (int taken : {0, 1, 2}) {
        try {
            g->AddNode(std::make_shared<GraphNode>(taken));
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Attempting to add a node with a duplicate ID");
        }
    }
    EXPECT_EQ(g->GetNodeCount(), 5);
    EXPECT_EQ(g->GetNextIndex(), 5);
}

TEST(SparseDigraph, UndirectedAddEdgeStoresTheEdgeAndOneReverse) {
    auto g = GraphOf(6);
    auto e = std::make_shared<GraphEdge>(2, 5, 3.0f);
    g->AddEdge(e);
    EXPECT_EQ(g->GetEdge(2, 5), e);
    ASSERT_NE(g->GetEdge(5, 2), nullptr);
    EXPECT_EQ(g->GetEdge(5, 2)->GetCost(), 3.0f);
    // A second edge between the same ends is dropped, so the cost stays 3 and not 9.
    g->AddEdge(std::make_shared<GraphEdge>(2, 5, 9.0f));
    EXPECT_EQ(g->GetEdgeCount(), 2);
    EXPECT_EQ(g->GetEdge(2, 5)->GetCost(), 3.0f);
}

TEST(SparseDigraph, ExistingReverseKeepsItsCost) {
    auto g = GraphOf(6);
    g->SetDigraph(true);
    g->AddEdge(std::make_shared<GraphEdge>(5, 2, 7.0f));
    g->AddEdge(std::make_shared<GraphEdge>(2, 3, 1.0f));
    EXPECT_FALSE(g->HasEdge(3, 2));  // directed: one way only
    // Switching back does not add the missing reverse of 2 to 3. The count of three below is 5 to
    // 2, 2 to 3 and 2 to 5.
    g->SetDigraph(false);
    g->AddEdge(std::make_shared<GraphEdge>(2, 5, 3.0f));
    EXPECT_EQ(g->GetEdgeCount(), 3);
    EXPECT_EQ(g->GetEdge(5, 2)->GetCost(), 7.0f);
}

TEST(SparseDigraph, BadEdgeEndsFailOrAreIgnored) {
    auto g = GraphOf(3);
    for (auto [from, to] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-2, 0}}) {
        try {
            g->AddEdge(std::make_shared<GraphEdge>(from, to, 1.0f));
            FAIL() << from << "->" << to;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "AddEdge invalid index");
        }
    }
    // An end of -1 is the index of a removed node and is skipped silently, unlike -2 or an index
    // past the end, which throw.
    g->AddEdge(std::make_shared<GraphEdge>(-1, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, -1, 1.0f));
    EXPECT_EQ(g->GetEdgeCount(), 0);
}

TEST(SparseDigraph, RemovedNodeKeepsItsSlotAndLosesItsEdges) {
    auto g = GraphOf(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 2, 1.0f));
    g->RemoveNode(1);
    EXPECT_EQ(g->GetNodeCount(), 3);
    EXPECT_EQ(g->GetNode(1)->GetIndex(), -1);
    EXPECT_TRUE(g->IsNodePresent(1));  // a range test only
    EXPECT_EQ(g->GetEdgeCount(), 0);
    int walked = 0;
    // The walk passes over the emptied slot, so it sees two nodes while the count, which includes
    // the slot, stays three.
    for (const auto& node : g->GetNodes()) {
        EXPECT_NE(node->GetIndex(), -1);
        ++walked;
    }
    EXPECT_EQ(walked, 2);
    g->RemoveNode(7);  // outside: nothing
    EXPECT_EQ(g->GetNodeCount(), 3);
}

TEST(SparseDigraph, DirectedRemoveNodeCullsEveryEdgeThatTouchesARemovedNode) {
    auto g = GraphOf(4);
    g->SetDigraph(true);
    EXPECT_TRUE(g->IsDigraph());
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(2, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 3, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(2, 3, 1.0f));
    // One way only, so the edges into 1 sit in the lists of 0 and 2, not in 1's own.
    g->RemoveNode(1);
    // Three of the four edges touch node 1, leaving 2 to 3. The next index stays 4, so the freed
    // number is not handed out again.
    EXPECT_EQ(g->GetEdgeCount(), 1);
    EXPECT_TRUE(g->HasEdge(2, 3));
    EXPECT_EQ(g->GetNextIndex(), 4);
}

TEST(SparseDigraph, RemoveEdgeTakesBothDirectionsUnlessDirected) {
    auto g = GraphOf(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 2, 1.0f));
    g->RemoveEdge(0, 1);
    EXPECT_FALSE(g->HasEdge(0, 1));
    EXPECT_FALSE(g->HasEdge(1, 0));
    g->SetDigraph(true);
    // The edge was stored both ways while the graph was undirected; now only the named direction
    // goes and 2 to 1 remains.
    g->RemoveEdge(1, 2);
    EXPECT_FALSE(g->HasEdge(1, 2));
    EXPECT_TRUE(g->HasEdge(2, 1));
    g->RemoveEdge(0, 5);  // outside: nothing
    EXPECT_EQ(g->GetEdgeCount(), 1);
}

TEST(SparseDigraph, WalkFailsWhenTheGraphChangesUnderIt) {
    auto g = GraphOf(2);
    auto nodes = g->GetNodes();
    auto it = nodes.begin();
    g->AddNode(std::make_shared<GraphNode>(-1));
    // The iterator notices that the graph changed after it was made and throws on its next step.
    // The node range itself stays usable.
    EXPECT_THROW(++it, std::logic_error);
    int count = 0;
    for (const auto& n : nodes) count += n ? 1 : 0;  // a new walk sees the change
    EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace quillfen
