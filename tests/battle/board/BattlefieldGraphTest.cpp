/*
 * Checks how a map row becomes a board of cells and edges, how positions turn into cell indices,
 * and how roles claim and give up cells. A cell's index is x + z * width, so on the usual 8 x 8
 * board cell 35 is x 3, z 4. A claim is recorded twice: the graph knows which role holds a cell,
 * and the role's navigator remembers its cell index. The two can disagree after a release or an
 * overwritten claim, and several tests fix exactly when.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battle/board/BattlefieldGraph.h"
#include "battle/world/RunStart.h"
#include "core/SystemContainer.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleEntity.h"
#include "config/MapCfg.h"
#include "support/RoleFixture.h"

namespace quillfen {
namespace {

using engine::Vector3;
using RolePtr = std::shared_ptr<RoleEntity>;

// Builds an 8 x 8 board after the base fixture is ready, since spawning roles and capturing logs
// come from the base. Every Resize replaces the graph, so claims on the earlier one are not
// carried over.
class BattlefieldGraphTest : public test::RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        Resize(8, 8);
    }
    // Resize() changes the process-wide board size.

    // Builds a fresh graph from a map row of the size (the sizes are process-wide).
    void Resize(int w, int h) {
        MapCfg map;
        map.id = "M";
        map.boardWidth = w;
        map.boardHeight = h;
        graph = std::make_shared<BattlefieldGraph>();
        // The row is a local variable, so the graph has to take what it needs during this call.
        graph->BuildBoard(&map);
    }
    // A role of `camp` that has spawned (so it has a navigator).
    RolePtr Role(Camp camp = Camp::Player) { return SpawnRole(camp); }
    // Keeps the stored edge order, because the tests compare the order as well as the targets.
    std::vector<int> EdgeTargets(int node) const {
        std::vector<int> to;
        for (const auto& e : *graph->GetGraph()->GetNodeEdges(node)) to.push_back(e->GetTo());
        return to;
    }
    void Occupy(int cell, const RolePtr& role) { graph->OccupyNode(*role, graph->GetNodePosition(cell)); }

    std::shared_ptr<BattlefieldGraph> graph;
};

TEST_F(BattlefieldGraphTest, BuildsEightNeighboursPerCellInSearchOrder) {
    const auto g = graph->GetGraph();
    EXPECT_EQ(g->GetNodeCount(), 64);
    // Edges are directed: 7 * 8 pairs across and 7 * 8 along give 112 each when counted both ways,
    // and 2 * 7 * 7 diagonal pairs give 196, so 112 + 112 + 196 = 420.
    EXPECT_EQ(g->GetEdgeCount(), 420);
    EXPECT_EQ(EdgeTargets(0), (std::vector<int>{1, 8, 9}));
    EXPECT_EQ(g->GetEdge(0, 9)->GetCost(), BattlefieldGraph::DiagonalCost);
    EXPECT_EQ(g->GetEdge(0, 1)->GetCost(), 1.0f);
    // Cell 9 is x 1, z 1, so all eight neighbours exist. The offsets in stored order are -1, -8,
    // -9, -7, 1, 7, 8, 9; a border cell leaves out those that fall off the board.
    EXPECT_EQ(EdgeTargets(9), (std::vector<int>{8, 1, 0, 2, 10, 16, 17, 18}));
    EXPECT_EQ(EdgeTargets(7).size(), 3u);  // corner
    EXPECT_EQ(EdgeTargets(3).size(), 5u);  // side
    // No edge wraps from the end of a row to the start of the next.
    EXPECT_EQ(g->GetEdge(7, 8), nullptr);
    EXPECT_EQ(graph->GetNodePosition(35), (Vector3{3, 0, 4}));
}

TEST_F(BattlefieldGraphTest, MapRowSetsTheSizesAndTheNeighbourTable) {
    Resize(10, 6);
    EXPECT_EQ(graph->GetGraph()->GetNodeCount(), 60);
    // A row is 10 cells long, so straight neighbours are 1 or 10 away and diagonal ones 9 or 11.
    // The table's order differs from the order in which edges are stored.
    EXPECT_EQ(graph->NeighbourOffsets(), (std::array<int, 8>{-1, -11, 9, -10, 10, 11, -9, 1}));
    // Another battle in the same process, whose run start has no map row, has its own 8 x 8 board.
    SystemContainer battle;
    BattlefieldGraph& other = battle.Register<BattlefieldGraph>();
    battle.Register<RunStartSystem>(std::make_shared<RunStartSystem>(RunStart{}));
    other.Build();
    EXPECT_EQ(other.GetGraph()->GetNodeCount(), 64);
    EXPECT_EQ(other.NeighbourOffsets()[1], -9);
    EXPECT_EQ(graph->Width(), 10) << "the first battle's board stays as it was";
}

TEST_F(BattlefieldGraphTest, MapRowWithoutCellsIsRefusedAndTheSizesStay) {
    logs.Clear();
    // Zero, negative and oversized dimensions are each refused with one error, which makes the
    // four counted below. The new graph still ends up with a usable 8 x 8 board.
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 8}, {8, 0}, {-3, 5}, {100000, 2}}) {
        Resize(w, h);
        EXPECT_EQ(graph->Width(), 8);
        EXPECT_EQ(graph->Height(), 8);
        EXPECT_EQ(graph->GetGraph()->GetNodeCount(), 64);
    }
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 4u);
}

TEST_F(BattlefieldGraphTest, PositionsRoundHalfToEvenAndClampOntoTheBoard) {
    struct Case {
        Vector3 position;
        int index;
    };
    // Rounding comes before clamping, and height is ignored. {2.5, 3.5} rounds to x 2, z 4, giving
    // 2 + 4 * 8 = 34; {7.5, 0.5} rounds to x 8, z 0 and is clamped to cell 7; {-3.2, 12.7} is
    // clamped to x 0, z 7, giving 56.
    for (const Case& c : std::vector<Case>{{{-3.2f, 0, 12.7f}, 56},
                                           {{2.5f, 0, 3.5f}, 34},
                                           {{7.5f, 0, 0.5f}, 7},
                                           {{3.49f, 9, 0.51f}, 11},
                                           {{-0.5f, 0, -0.5f}, 0}}) {
        EXPECT_EQ(graph->PositionToIndex(c.position), c.index) << c.position.x << "," << c.position.z;
    }
}

TEST_F(BattlefieldGraphTest, WithoutABattleSceneWorldAndBoardSpaceAreTheSame) {
    EXPECT_EQ(BattlefieldGraph::WorldToLocal({1.5f, 2, 3}), (Vector3{1.5f, 2, 3}));
    EXPECT_EQ(BattlefieldGraph::LocalToWorld({1.5f, 2, 3}), (Vector3{1.5f, 2, 3}));
}

TEST_F(BattlefieldGraphTest, NearestFreeCellPrefersTheSideOfTheAskingCamp) {
    auto holder = Role();
    Occupy(35, holder);
    // With cell 35 taken, the flag decides which side is tried first: true goes to x + 1, false to
    // x - 1.
    EXPECT_EQ(graph->FindNearestFreeNode(35, true)->GetIndex(), 36);
    EXPECT_EQ(graph->FindNearestFreeNode(35, false)->GetIndex(), 34);
    // A free start cell is its own answer.
    EXPECT_EQ(graph->FindNearestFreeNode(20, true)->GetIndex(), 20);

    graph->ReleaseRoleNode(*holder);
    Occupy(39, holder);
    // Cell 39 ends its row, so x + 1 would be off the board and index 40 belongs to the next row.
    // The answer is 47, the same column one row on.
    EXPECT_EQ(graph->FindNearestFreeNode(39, true)->GetIndex(), 47);
}

TEST_F(BattlefieldGraphTest, FullBoardHasNoFreeCell) {
    std::vector<RolePtr> roles;
    for (int i = 0; i < 64; ++i) {
        roles.push_back(Role());
        Occupy(i, roles.back());
    }
    // Callers must handle null here. The position lookup reports the same situation with a far-off
    // marker position instead.
    EXPECT_EQ(graph->FindNearestFreeNode(12, true), nullptr);
    EXPECT_EQ(graph->GetNodePositionChecked(12, false), (Vector3{-999, -999, -999}));
}

TEST_F(BattlefieldGraphTest, ClaimsMoveReleaseAndOverwrite) {
    auto first = Role();
    auto second = Role(Camp::Monster);
    Occupy(10, first);
    EXPECT_EQ(first->GetNavigator()->GetCellIndex(), 10);
    EXPECT_EQ(graph->GetRoleAt({2, 0, 1}), first);

    // A later claim wins; the earlier holder's move then frees the cell.
    Occupy(10, second);
    EXPECT_EQ(graph->GetRoleAt({2, 0, 1}), second);
    Occupy(11, first);
    EXPECT_EQ(graph->GetRoleAt({2, 0, 1}), nullptr);
    // The first role's navigator still recorded cell 10, so its move emptied that cell although
    // the second role held it. A navigator's index therefore does not prove that the graph lists
    // the role there.
    EXPECT_EQ(second->GetNavigator()->GetCellIndex(), 10);

    // Releasing keeps the recorded cell.
    graph->ReleaseRoleNode(*first);
    EXPECT_EQ(graph->GetRoleAt({3, 0, 1}), nullptr);
    EXPECT_EQ(first->GetNavigator()->GetCellIndex(), 11);
}

TEST_F(BattlefieldGraphTest, UpdateRoleNodeFollowsTheLogicPosition) {
    auto role = Role();
    role->SetLogicPosition({4.2f, 0, 5.9f});
    graph->UpdateRoleNode(*role);
    // 4.2 and 5.9 round to x 4, z 6, so the cell is 4 + 6 * 8 = 52.
    EXPECT_EQ(role->GetNavigator()->GetCellIndex(), 4 + 6 * 8);
    EXPECT_EQ(graph->GetRoleAt({4, 0, 6}), role);

    // Without a scene object the role only gives up its old cell.
    role->Despawn();
    graph->UpdateRoleNode(*role);
    EXPECT_EQ(graph->GetRoleAt({4, 0, 6}), nullptr);
    EXPECT_EQ(role->GetNavigator()->GetCellIndex(), 52);
}

TEST_F(BattlefieldGraphTest, ReleaseOfARoleOnNoCellChangesNothing) {
    auto role = Role();
    auto other = Role();
    // The other role stands on cell 0 on purpose: a release that treated "no cell" as index 0
    // would evict it.
    Occupy(0, other);
    graph->ReleaseRoleNode(*role);
    EXPECT_EQ(graph->GetRoleAt({0, 0, 0}), other);
}

TEST_F(BattlefieldGraphTest, SameRowTest) {
    // Cells 11 and 14 share row 1 without being neighbours, so HasLink tests the row and not an
    // edge; 19 is in row 2. An index past the last cell, 63, makes HasLink throw, while IsSameRow
    // just answers false.
    EXPECT_TRUE(graph->HasLink(11, 14));
    EXPECT_FALSE(graph->HasLink(11, 19));
    EXPECT_THROW(graph->HasLink(11, 64), std::out_of_range);
    EXPECT_TRUE(graph->IsSameRow(11, 14));
    EXPECT_FALSE(graph->IsSameRow(11, 64));
}

}  // namespace
}  // namespace quillfen
