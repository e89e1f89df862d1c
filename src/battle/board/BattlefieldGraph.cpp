/*
 * Builds the board's graph of cells and records which role holds which cell. BuildBoard settles
 * the sizes and then replaces the whole graph, so it has to run before a node is read. A claim is
 * kept in two places that change together: the extra info of the graph node and the cell index in
 * the role's navigator. The free-cell search takes a node without extra info as free.
 */
#include "battle/board/BattlefieldGraph.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RunStart.h"
#include "config/MapCfg.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "BattlefieldGraph";

engine::Node* UnitParent() {
    BattleMono* root = BattleMono::Instance();
    return root ? root->UnitParent() : nullptr;
}

}  // namespace

// The offsets follow from the width, so a change of width must fill them again. A width of 5 gives
// -1, -6, 4, -5, 5, 6, -4, 1. Read forwards, the table starts with the neighbours at x - 1; read
// backwards, with those at x + 1.
void BattlefieldGraph::FillNeighbourOffsets() {
    const int width = width_;
    neighbourOffsets_ = {-1, -(width + 1), width - 1, -width, width, width + 1, 1 - width, 1};
}

void BattlefieldGraph::Build() {
    BuildBoard(RunStartSystem::Of(GetContext()).map);
}

void BattlefieldGraph::BuildBoard(const MapCfg* map) {
    if (map) {
        // A board with no cell, or one too large to build, is broken table data: we
        // keep the sizes we have, so the battle still has a board to walk on.
        if (map->boardWidth < 1 || map->boardHeight < 1 || map->boardWidth > MaxSide || map->boardHeight > MaxSide) {
            engine::Log::Error(Channel, "Map " + map->id + " has a board of " + std::to_string(map->boardWidth) +
                                            " x " + std::to_string(map->boardHeight) + "; keeping " +
                                            std::to_string(width_) + " x " + std::to_string(height_));
        } else {
            height_ = map->boardHeight;
            width_ = map->boardWidth;
            FillNeighbourOffsets();
        }
    }
    CreateNodesAndEdges();
}

void BattlefieldGraph::CreateNodesAndEdges() {
    graph = std::make_shared<BoardGraph>();
    for (int z = 0; z < height_; ++z) {
        for (int x = 0; x < width_; ++x) {
            auto node =
                std::make_shared<NavGraphNode>(engine::Vector3{static_cast<float>(x), 0.0f, static_cast<float>(z)});
            // AddNode answers the next free index; the node itself knows its own.
            graph->AddNode(node);
            const int n = node->GetIndex();
            // Links go back to cells that already have a node: the one on the left and up to three
            // in the row before. So a pair of neighbours comes up once.
            if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - 1, 1.0f));
            if (z >= 1) {
                graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width_, 1.0f));
                if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width_ - 1, DiagonalCost));
            }
            // The last column has no such neighbour: on an 8-wide board cell (7, 1) is 15, and 15
            // - 8 + 1 = 8 is the far end of its own row.
            if (z >= 1 && x <= width_ - 2)
                graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width_ + 1, DiagonalCost));
        }
    }
}

int BattlefieldGraph::PositionToIndex(engine::Vector3 local) const {
    // On an 8 x 8 board (2.5, 0, 3.5) rounds to x 2 and z 4, index 34; (-0.7, 0, 9.2) clamps to x
    // 0 and z 7, index 56.
    const int x = std::clamp(FloatRounding::RoundHalfEvenToInt(local.x), 0, width_ - 1);
    const int z = std::clamp(FloatRounding::RoundHalfEvenToInt(local.z), 0, height_ - 1);
    return x + z * width_;
}

const std::shared_ptr<NavGraphNode>& BattlefieldGraph::NodeAt(int index) const {
    // The board's own callers pass cells they computed; the graph throws "invalid index" for one that names no cell.
    return graph->GetNode(index);
}

engine::Vector3 BattlefieldGraph::GetNodePosition(int index) const {
    return NodeAt(index)->GetPosition();
}

engine::Vector3 BattlefieldGraph::WorldToLocal(engine::Vector3 world) {
    const engine::Node* parent = UnitParent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Vector3 BattlefieldGraph::LocalToWorld(engine::Vector3 local) {
    const engine::Node* parent = UnitParent();
    return parent ? parent->TransformPoint(local) : local;
}

// An occupant that is not a RoleEntity reads as null here, though its cell still counts as taken
// in the free-cell search.
std::shared_ptr<RoleEntity> BattlefieldGraph::GetRoleAt(engine::Vector3 local) const {
    return std::dynamic_pointer_cast<RoleEntity>(NodeAt(PositionToIndex(local))->GetExtraInfo());
}

void BattlefieldGraph::ClearNode(int index) const {
    if (index >= 0) NodeAt(index)->SetExtraInfo(nullptr);
}

void BattlefieldGraph::OccupyNode(RoleEntity& role, engine::Vector3 local) {
    RoleNavigator* navigator = role.GetNavigator();
    if (!navigator) {
        engine::Log::Warning(Channel, "OccupyNode: a role without a navigator claims no cell");
        return;
    }
    // The old cell is freed first: SetCurrentNode replaces the index that names it, and when both
    // cells are the same a later clear would wipe the new claim.
    ClearNode(navigator->GetCellIndex());
    const int index = PositionToIndex(local);
    navigator->SetCurrentNode(index);
    NodeAt(index)->SetExtraInfo(role.shared_from_this());
}

void BattlefieldGraph::UpdateRoleNode(RoleEntity& role) {
    RoleNavigator* navigator = role.GetNavigator();
    if (!navigator) {
        engine::Log::Warning(Channel, "UpdateRoleNode: a role without a navigator claims no cell");
        return;
    }
    // Freed before the position is asked for, so a role without one ends up holding no cell.
    ClearNode(navigator->GetCellIndex());
    const std::optional<engine::Vector3> position = role.TryGetLogicPosition();
    if (!position) return;
    const int index = PositionToIndex(ToLocal(*position));
    navigator->SetCurrentNode(index);
    NodeAt(index)->SetExtraInfo(role.shared_from_this());
}

void BattlefieldGraph::ReleaseRoleNode(RoleEntity& role) {
    if (RoleNavigator* navigator = role.GetNavigator()) ClearNode(navigator->GetCellIndex());
}

// Compares rows, not edges: on an 8-wide board cells 0 and 7 pass, 0 and 8 do not. Rows lie 1
// apart, so the tolerance of 0.1 cannot mix two of them.
bool BattlefieldGraph::HasLink(int a, int b) const {
    const float za = NodeAt(a)->GetPosition().z;
    const float zb = NodeAt(b)->GetPosition().z;
    return std::abs(za - zb) < 0.1f;
}

bool BattlefieldGraph::IsSameRow(int cellA, int cellB) const {
    if (!graph || !graph->HasNode(cellA) || !graph->HasNode(cellB)) return false;
    return HasLink(cellA, cellB);
}

// A breadth-first walk in which a diagonal step counts like a straight one, whatever its cost.
// Cells are marked when queued, not when taken out, so one reached from several sides is queued
// once.
std::shared_ptr<NavGraphNode> BattlefieldGraph::FindNearestFreeNode(int start, bool playerSide) const {
    // The walk's own record of the cells reached: a search never shares it with another.
    std::unordered_set<int> visitedNodes;
    std::deque<std::shared_ptr<BoardGraphEdge>> queue;
    queue.push_back(std::make_shared<BoardGraphEdge>(start, start, 1.0f));
    visitedNodes.insert(start);
    while (!queue.empty()) {
        const std::shared_ptr<BoardGraphEdge> edge = queue.front();
        queue.pop_front();
        const std::shared_ptr<NavGraphNode>& node = NodeAt(edge->GetTo());
        if (!node->GetExtraInfo()) return node;
        const int index = node->GetIndex();
        for (int step = 0; step < 8; ++step) {
            const int k = playerSide ? 7 - step : step;
            // At the end of a row an offset can name a cell that is no neighbour, such as 7 + 1 =
            // 8 on an 8-wide board; without an edge it is passed over.
            const std::shared_ptr<BoardGraphEdge>& next = graph->GetEdge(index, index + neighbourOffsets_[k]);
            if (next && !visitedNodes.contains(next->GetTo())) {
                queue.push_back(next);
                visitedNodes.insert(next->GetTo());
            }
        }
    }
    return nullptr;
}

engine::Vector3 BattlefieldGraph::GetNodePositionChecked(int start, bool playerSide) const {
    const std::shared_ptr<NavGraphNode> node = FindNearestFreeNode(start, playerSide);
    return node ? node->GetPosition() : engine::Vector3{NoCell, NoCell, NoCell};
}

}  // namespace quillfen
