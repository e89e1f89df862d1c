/*
 * Pins down the small value types that the path searches are built from: edges, nodes and the
 * steps of a finished path. The edge tests cover defaults and cloning through a base pointer,
 * where the copy must keep its derived kind and extra fields. The node and step tests are about
 * lifetime: a node only observes its occupant, while a path step owns its values and outlives the
 * graph.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/GraphEdge.h"
#include "battle/pathing/GraphNode.h"
#include "battle/pathing/MapGraphEdge.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/PathEdge.h"
#include "support/PathingBoard.h"

namespace quillfen {
namespace {

TEST(GraphEdge, ConstructorsGiveTheirDefaults) {
    const GraphEdge none;
    EXPECT_EQ(none.GetFrom(), -1);
    EXPECT_EQ(none.GetTo(), -1);
    EXPECT_EQ(none.GetCost(), 1.0f);
    const GraphEdge costOnly(4.5f);
    EXPECT_EQ(costOnly.GetFrom(), -1);
    EXPECT_EQ(costOnly.GetTo(), -1);
    EXPECT_EQ(costOnly.GetCost(), 4.5f);
    const GraphEdge odd(3, 3, -2.0f);  // nothing is checked
    EXPECT_EQ(odd.GetFrom(), 3);
    EXPECT_EQ(odd.GetTo(), 3);
    EXPECT_EQ(odd.GetCost(), -2.0f);
}

TEST(GraphEdge, CloneIsAnIndependentCopyOfTheSameKind) {
    // Held through the base type on purpose: Clone has to be virtual, or the copy would be sliced
    // to a plain GraphEdge and the cast below would give null.
    const std::shared_ptr<GraphEdge> board = std::make_shared<BoardGraphEdge>(2, 3, test::kDiagonalCost);
    const std::shared_ptr<GraphEdge> copy = board->Clone();
    ASSERT_NE(copy, board);
    EXPECT_NE(std::dynamic_pointer_cast<BoardGraphEdge>(copy), nullptr);
    EXPECT_EQ(copy->GetFrom(), 2);
    EXPECT_EQ(copy->GetTo(), 3);
    EXPECT_EQ(copy->GetCost(), test::kDiagonalCost);
    copy->SetFrom(7);
    copy->SetTo(8);
    EXPECT_EQ(board->GetFrom(), 2);
    EXPECT_EQ(board->GetTo(), 3);

    const GraphEdge plain(1, 2, 5.0f);
    const auto plainCopy = plain.Clone();
    EXPECT_EQ(std::dynamic_pointer_cast<BoardGraphEdge>(plainCopy), nullptr);
    EXPECT_EQ(plainCopy->GetCost(), 5.0f);
}

TEST(MapGraphEdge, KeepsTheIdItsMapGaveAndCopiesItWithTheEdge) {
    // An edge made without an id reports 0, so 0 alone does not tell a given id from a missing
    // one.
    EXPECT_EQ(MapGraphEdge(0, 1, 1.0f).GetIndex(), 0);
    const MapGraphEdge a(0, 1, 1.0f, 7);
    EXPECT_EQ(a.GetIndex(), 7);
    const auto clone = std::dynamic_pointer_cast<MapGraphEdge>(a.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetIndex(), 7);
    EXPECT_EQ(clone->GetFrom(), 0);
    EXPECT_EQ(clone->GetTo(), 1);
    // A restored edge is made anew and then given its saved id.
    MapGraphEdge restored(0, 1, 1.0f);
    restored.SetId(3);
    EXPECT_EQ(restored.GetIndex(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<MapGraphEdge>(restored.Clone())->GetIndex(), 3);
}

TEST(NavGraphNode, StartsUnnumberedAndFreeAndDoesNotKeepItsOccupantAlive) {
    NavGraphNode node({2.0f, 0.0f, 3.0f});
    EXPECT_EQ(node.GetIndex(), GraphNode::InvalidIndex);
    EXPECT_EQ(node.GetExtraInfo(), nullptr);
    EXPECT_EQ(node.GetPosition(), (engine::Vector3{2.0f, 0.0f, 3.0f}));

    auto role = std::make_shared<test::FakeNavRole>(test::kPlayer);
    node.SetExtraInfo(role);
    EXPECT_EQ(node.GetExtraInfo(), role);
    // This drops the last strong reference. The node must then report null, which it could not do
    // if it shared ownership of the role.
    role.reset();
    EXPECT_EQ(node.GetExtraInfo(), nullptr);
    node.SetExtraInfo(nullptr);
    EXPECT_EQ(node.GetExtraInfo(), nullptr);
}

TEST(PathEdge, KeepsItsValuesAfterTheGraphIsGone) {
    std::optional<PathEdge> step;
    {
        auto graph = test::MakeBoardGraph(3, 3);
        // Cells are numbered along x first, so on a 3 x 3 board node 4 is 1 + 3 * 1, at x = 1 and
        // z = 1. That makes 0 to 4 a diagonal. The graph dies at the end of this block, and step
        // must not refer back into it.
        step.emplace(graph->GetNode(0)->GetPosition(), graph->GetNode(4)->GetPosition(), graph->GetEdge(0, 4)->GetCost());
    }
    EXPECT_EQ(step->GetSource(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(step->GetDestination(), (engine::Vector3{1, 0, 1}));
    EXPECT_EQ(step->GetCost(), test::kDiagonalCost);
}

}  // namespace
}  // namespace quillfen
