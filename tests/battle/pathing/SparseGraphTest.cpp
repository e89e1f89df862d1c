/*
 * Exercises a directed graph whose nodes and edges are shared pointers: the graph hands out node
 * indices, edges refer to nodes by index, and removing a node empties its slot without shifting
 * the others. Each test gets a fresh graph and log capture, and several start from a three-node
 * chain. They change the graph, then compare counts, lookups and the out- and in-lists. Nodes must
 * go in before edges, because an edge starting past the last slot throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/pathing/GraphNode.h"
#include "battle/pathing/MapGraphEdge.h"
#include "battle/pathing/SparseGraph.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using MapGraph = SparseGraph<GraphNode, MapGraphEdge>;

// An index of -1 leaves the choice to AddNode, which stores the node at the next free index. A
// node that brings its own index goes to that slot if the slot is empty.
std::shared_ptr<GraphNode> NewNode(int index = -1) { return std::make_shared<GraphNode>(index); }
std::shared_ptr<MapGraphEdge> NewEdge(int from, int to) { return std::make_shared<MapGraphEdge>(from, to, 1.0f); }

// Walks the nodes in slot order. The walk passes over empty slots, so the result can be shorter
// than GetNodeCount.
std::vector<int> NodeIndices(const MapGraph& g) {
    std::vector<int> out;
    for (const auto& n : g.GetNodes()) out.push_back(n->GetIndex());
    return out;
}

class ExploreGraph : public ::testing::Test {
protected:
    // The chain 0 -> 1 -> 2.
    void MakeChain() {
        for (int i = 0; i < 3; ++i) g.AddNode(NewNode());
        g.AddEdge(NewEdge(0, 1));
        g.AddEdge(NewEdge(1, 2));
    }
    MapGraph g;
    test::LogCapture log;
};

TEST_F(ExploreGraph, AddNodeReturnsTheNextFreeIndexNotTheNewOne) {
    auto a = NewNode();
    auto b = NewNode();
    EXPECT_EQ(g.AddNode(a), 1);
    EXPECT_EQ(a->GetIndex(), 0);
    EXPECT_EQ(g.AddNode(b), 2);
    EXPECT_EQ(b->GetIndex(), 1);
    try {
        // Slot 1 already holds b, so a node bringing index 1 is a duplicate and must throw. FAIL
        // is reached only if it does not.
        g.AddNode(NewNode(1));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Attempting to add a node with a duplicate ID");
    }
}

TEST_F(ExploreGraph, AddNodeRefillsTheSlotOfARemovedNode) {
    MakeChain();
    g.RemoveNode(1);
    auto again = NewNode(1);
    // Refilling slot 1 leaves the next free index at 3, and the count stays 3 because it counts
    // slots, not live nodes.
    EXPECT_EQ(g.AddNode(again), 3);
    EXPECT_EQ(g.GetNodeCount(), 3);
    EXPECT_EQ(g.GetNode(1), again);
}

TEST_F(ExploreGraph, AddNodeAtLeavesEmptySlotsThatAreNotPresent) {
    g.AddNode(NewNode());
    g.AddNode(NewNode());
    auto n = NewNode();
    g.AddNodeAt(5, n);
    // Index 5 stretches the graph to six slots although only three hold nodes; slots 2 to 4 are
    // empty.
    EXPECT_EQ(g.GetNodeCount(), 6);
    EXPECT_EQ(n->GetIndex(), 5);
    EXPECT_EQ(NodeIndices(g), (std::vector<int>{0, 1, 5}));
    EXPECT_FALSE(g.HasNode(3));
    EXPECT_EQ(g.GetNode(3), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "invalid index"));
    auto stray = NewNode(7);
    // A negative index is ignored without an exception: no slot is added and the node keeps the
    // index 7 it came with.
    g.AddNodeAt(-1, stray);
    EXPECT_EQ(g.GetNodeCount(), 6);
    EXPECT_EQ(stray->GetIndex(), 7);
    EXPECT_THROW(g.AddNodeAt(5, NewNode()), std::invalid_argument);
}

TEST_F(ExploreGraph, EdgesAreOneWayAndStoredOnce) {
    MakeChain();
    EXPECT_TRUE(g.IsDigraph());
    try {
        g.AddEdge(NewEdge(3, 0));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "AddEdge invalid index");
    }
    // Unlike index 3 above, -1 is dropped quietly. The repeated 0 -> 1 is dropped too, so the
    // chain's two edges remain two.
    g.AddEdge(NewEdge(-1, 0));
    g.AddEdge(NewEdge(0, 1));
    EXPECT_EQ(g.GetEdgeCount(), 2);
    EXPECT_FALSE(g.HasEdge(1, 0));
    g.AddEdge(NewEdge(1, 0));
    EXPECT_EQ(g.GetEdgeCount(), 3);
    // The in-list holds the very object of the out-list.
    EXPECT_EQ((*g.GetNodeInEdges(1))[0], g.GetEdge(0, 1));
}

TEST_F(ExploreGraph, RemoveNodeCullsEveryEdgeTouchingIt) {
    MakeChain();
    g.RemoveNode(1);
    EXPECT_EQ(g.GetNodeCount(), 3);
    EXPECT_FALSE(g.HasNode(1));
    // The emptied slot yields no out-list at all, while node 2, still present, keeps an in-list
    // that has merely lost the edge from 1.
    EXPECT_EQ(g.GetNodeEdges(1), nullptr);
    EXPECT_EQ(g.GetEdgeCount(), 0);
    ASSERT_NE(g.GetNodeInEdges(2), nullptr);
    EXPECT_TRUE(g.GetNodeInEdges(2)->empty());
}

TEST_F(ExploreGraph, EdgeOntoARemovedNodeIsStoredUntilTheNextCull) {
    MakeChain();
    g.RemoveNode(1);
    // Slot 1 still exists, so the index check passes even though no node is in it.
    g.AddEdge(NewEdge(0, 1));
    EXPECT_EQ(g.GetEdgeCount(), 1);
    g.RemoveNode(-1);  // not present, but still culls
    EXPECT_EQ(g.GetEdgeCount(), 0);
}

TEST_F(ExploreGraph, RemoveEdgeTakesTheEdgeOutOfBothLists) {
    MakeChain();
    g.RemoveEdge(0, 1);
    EXPECT_FALSE(g.HasEdge(0, 1));
    EXPECT_TRUE(g.GetNodeInEdges(1)->empty());
    g.RemoveEdge(0, 9);  // outside the slots: nothing
    EXPECT_EQ(g.GetEdgeCount(), 1);
}

TEST_F(ExploreGraph, AllRemovedIsNotEmptyAndClearStartsAgain) {
    MakeChain();
    for (int i = 0; i < 3; ++i) g.RemoveNode(i);
    // IsEmpty goes by slots, and removal keeps them. Only Clear drops the slots and starts the
    // indices at 0 again.
    EXPECT_FALSE(g.IsEmpty());
    EXPECT_TRUE(NodeIndices(g).empty());
    g.Clear();
    EXPECT_TRUE(g.IsEmpty());
    auto n = NewNode();
    g.AddNode(n);
    EXPECT_EQ(n->GetIndex(), 0);
}

TEST_F(ExploreGraph, GetNodeOfMinusOneLogsAndYieldsNull) {
    EXPECT_EQ(g.GetNode(-1), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "invalid index"));
}

TEST_F(ExploreGraph, EdgeWalkIsLiveAndRestartable) {
    MakeChain();
    // The range reads the graph on every walk instead of copying it, so the same object yields two
    // edges before the addition and three after it.
    const auto edges = g.GetEdges();
    int first = 0;
    for (const auto& e : edges) first += e ? 1 : 0;
    g.AddEdge(NewEdge(2, 0));
    int second = 0;
    for (const auto& e : edges) second += e ? 1 : 0;
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    // An iterator, unlike the range, does not survive a change: it was taken before RemoveEdge, so
    // advancing it throws.
    auto it = edges.begin();
    g.RemoveEdge(2, 0);
    EXPECT_THROW(++it, std::logic_error);
}

}  // namespace
}  // namespace quillfen
