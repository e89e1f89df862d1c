/*
 * Exercises the path query over hand-made graphs small enough to trace on paper. A query takes a
 * graph, a source, a target and optionally an estimate, and fills an optional path that runs from
 * the target back to the source. Without an estimate of its own it uses a built-in one that reads
 * node positions. The tests cover which route wins, how failure is reported, and which node types
 * the built-in estimates accept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/pathing/GraphEdge.h"
#include "battle/pathing/GraphNode.h"
#include "battle/pathing/GraphPathFinder.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/SparseGraph.h"
#include "support/LogCapture.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

using NavGraph = SparseGraph<NavGraphNode, GraphEdge>;

// The optional is dereferenced unchecked, so call this only after the query has been asserted to
// succeed.
template <class N>
std::vector<int> Indices(const std::optional<std::vector<std::shared_ptr<N>>>& path) {
    std::vector<int> out;
    for (const auto& n : *path) out.push_back(n->GetIndex());
    return out;
}

// Nodes on the x axis, one unit apart.
std::unique_ptr<NavGraph> Line(int nodes) {
    auto g = std::make_unique<NavGraph>();
    // The nodes start unnumbered and the graph numbers them in the order they are added, so index
    // i lies at x = i.
    for (int i = 0; i < nodes; ++i) g->AddNode(std::make_shared<NavGraphNode>(engine::Vector3{static_cast<float>(i), 0, 0}));
    return g;
}

// With an estimate of 0 the search is steered by the cost so far alone.
float NoEstimate(const IGraph<NavGraphNode, GraphEdge>&, int, int) { return 0.0f; }

TEST(GraphPathFinder, FindsTheChainFromTargetBackToSource) {
    auto g = Line(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 2, 1.0f));
    GraphPathFinder::Path<NavGraphNode, GraphEdge> path;
    ASSERT_TRUE(GraphPathFinder::FindPath(*g, 0, 2, path));
    EXPECT_EQ(Indices(path), (std::vector<int>{2, 1, 0}));
    // Source and target may be the same node: the path is then that one node, and it replaces the
    // result of the earlier query.
    ASSERT_TRUE(GraphPathFinder::FindPath(*g, 1, 1, path));
    EXPECT_EQ(Indices(path), (std::vector<int>{1}));
}

TEST(GraphPathFinder, PrefersTheCheaperDetour) {
    auto g = Line(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 2, 10.0f));
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 2, 1.0f));
    GraphPathFinder::Path<NavGraphNode, GraphEdge> path;
    // Node 2 is first reached directly at cost 10, then through 1 at 1 + 1 = 2, and the cheaper
    // edge must replace the first. The extra parentheses keep the macro from splitting its
    // argument at the template's comma.
    ASSERT_TRUE((GraphPathFinder::FindPath<NavGraphNode, GraphEdge>(*g, 0, 2, NoEstimate, path)));
    EXPECT_EQ(Indices(path), (std::vector<int>{2, 1, 0}));
}

TEST(GraphPathFinder, FrontierNodeKeepsItsEdgeAgainstADearerLaterWay) {
    // 0->3 reaches 3 first with total 2 (cost 1 + estimate 1); the later way 0->1->3
    // costs 1.5 so far (below 2) but 2.5 in total, so 3 keeps the edge from 0.
    auto g = Line(4);
    g->AddEdge(std::make_shared<GraphEdge>(0, 3, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 0.5f));
    g->AddEdge(std::make_shared<GraphEdge>(1, 3, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(3, 2, 1.0f));
    // The last argument is the node being estimated, and only 3 gets a nonzero value. Comparing
    // the bare 1.5 with the stored total of 2 would wrongly switch 3 to the edge from 1 and give
    // 2, 3, 1, 0.
    const auto estimate = [](const IGraph<NavGraphNode, GraphEdge>&, int, int t) { return t == 3 ? 1.0f : 0.0f; };
    GraphPathFinder::Path<NavGraphNode, GraphEdge> path;
    ASSERT_TRUE((GraphPathFinder::FindPath<NavGraphNode, GraphEdge>(*g, 0, 2, estimate, path)));
    EXPECT_EQ(Indices(path), (std::vector<int>{2, 3, 0}));
}

TEST(GraphPathFinder, UnreachableOrMissingTargetGivesNoPath) {
    auto g = Line(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    GraphPathFinder::Path<NavGraphNode, GraphEdge> path;
    test::LogCapture log;
    EXPECT_FALSE(GraphPathFinder::FindPath(*g, 0, 2, path));
    // A failed query leaves the optional empty, not holding an empty list.
    EXPECT_FALSE(path.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);  // unreachable is an answer, not a fault
    EXPECT_FALSE(GraphPathFinder::FindPath(*g, 0, 9, path));
    EXPECT_FALSE(path.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST(GraphPathFinder, BuiltInHeuristicsReadNodePositions) {
    auto board = test::MakeBoardGraph(8, 8);
    // On the 8 x 8 board cell 9 is one step along x and one along z from cell 0, so the straight
    // distance is the square root of 2.
    EXPECT_FLOAT_EQ(GraphPathFinder::Euclidean(*board, 0, 9), 1.4142135f);
    // Manhattan reads x and y only; board cells differ in x and z.
    EXPECT_FLOAT_EQ(GraphPathFinder::Manhattan(*board, 0, 9), 1.0f);
    GraphPathFinder::Path<NavGraphNode, BoardGraphEdge> path;
    ASSERT_TRUE(GraphPathFinder::FindPath(*board, 0, 18, path));
    EXPECT_EQ(Indices(path), (std::vector<int>{18, 9, 0}));
}

// Whether the built-in estimate (and the query that uses it) takes a graph of these nodes.
template <class N>
constexpr bool kBuiltInsTake = requires(const IGraph<N, GraphEdge>& graph, GraphPathFinder::Path<N, GraphEdge>& path) {
    GraphPathFinder::Euclidean(graph, 0, 1);
    GraphPathFinder::Manhattan(graph, 0, 1);
    GraphPathFinder::FindPath(graph, 0, 1, path);
};
template <class N>
constexpr bool kOwnEstimateTakes = requires(const IGraph<N, GraphEdge>& graph,
                                            GraphPathFinder::Path<N, GraphEdge>& path,
                                            const GraphPathFinder::PathHeuristic<N, GraphEdge>& estimate) {
    GraphPathFinder::FindPath(graph, 0, 1, estimate, path);
};

// A requires-expression looks at declarations, not at function bodies. The built-in calls must
// therefore be constrained in their signatures; an error raised only inside a body would not make
// kBuiltInsTake false. The second half shows that position-free nodes are still searchable with an
// estimate supplied by the caller.
TEST(GraphPathFinder, BuiltInHeuristicsRefuseNodesWithoutAPositionWhenTheCodeCompiles) {
    static_assert(kBuiltInsTake<NavGraphNode>);
    static_assert(!kBuiltInsTake<GraphNode>, "a plain node has no position to estimate from");
    static_assert(kOwnEstimateTakes<GraphNode>, "a graph of other nodes brings its own estimate");

    SparseGraph<GraphNode, GraphEdge> plain;
    plain.AddNode(std::make_shared<GraphNode>(-1));
    plain.AddNode(std::make_shared<GraphNode>(-1));
    plain.AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    GraphPathFinder::Path<GraphNode, GraphEdge> plainPath;
    const auto noEstimate = [](const IGraph<GraphNode, GraphEdge>&, int, int) { return 0.0f; };
    ASSERT_TRUE((GraphPathFinder::FindPath<GraphNode, GraphEdge>(plain, 0, 1, noEstimate, plainPath)));
    EXPECT_EQ(Indices(plainPath), (std::vector<int>{1, 0}));
}

TEST(GraphPathFinder, AnEstimateThatReachesARemovedNodeFailsLoudly) {
    auto g = Line(3);
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    g->AddEdge(std::make_shared<GraphEdge>(0, 2, 5.0f));
    g->RemoveNode(1);
    // The map's graph culls the removed node's edges; one added to it afterwards stays until the next removal.
    g->AddEdge(std::make_shared<GraphEdge>(0, 1, 1.0f));
    test::LogCapture log;
    GraphPathFinder::Path<NavGraphNode, GraphEdge> path;
    // The direct edge to 2 would give a valid path at cost 5, yet expanding 0 also meets the edge
    // to the removed node 1, whose position the built-in estimate needs. The query must throw
    // there and not skip the edge quietly.
    EXPECT_THROW(GraphPathFinder::FindPath(*g, 0, 2, path), std::logic_error);
}

}  // namespace
}  // namespace quillfen
