// The battle board as a navigation graph: one node per cell of a grid of
// `width` columns by `height` rows (cell (x, z) at board-local (x, 0, z), index
// x + z * width), each cell joined both ways to its eight neighbours (cost 1
// straight, sqrt 2 diagonal). Each node keeps the role that stands on or has
// claimed the cell. Around the graph it converts between world positions and
// cells, finds the nearest free cell and tests for a shared row.
//
// A battle system (one per battle scene, registered before the path request
// queue). The battle scene root calls Build once when the scene starts; the path
// planners, the nearest-enemy search, the role states and the target selector
// use the rest. The sizes and the neighbour table are the graph's own (8 x 8
// until a map row says otherwise), so two battles in one process cannot meet.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>

#include "battle/pathing/IPathBoard.h"
#include "battle/pathing/SparseDigraph.h"
#include "battle/role/IBattlefieldGraph.h"
#include "battle/states/IBattlefieldNodes.h"
#include "battle/world/IBattlefieldGraphBuilder.h"
#include "core/GameSystem.h"

namespace quillfen {

class MapCfg;
class RoleEntity;

class BattlefieldGraph : public GameSystem,
                         public IBattlefieldGraphBuilder,
                         public IBattlefieldGraph,
                         public IBattlefieldNodes,
                         public IPathBoard {
public:
    static constexpr std::string_view ClassName = "BattlefieldGraph";
    using BoardGraph = SparseDigraph<NavGraphNode, BoardGraphEdge>;
    // Straight neighbours cost 1, diagonal ones sqrt 2 in single precision.
    static constexpr float DiagonalCost = 1.4142135f;
    // Where GetNodePositionChecked answers when no cell is free.
    static constexpr float NoCell = -999.0f;
    // A map row may not make a side longer than this: the table is outside input.
    static constexpr int MaxSide = 256;

    static constexpr int DefaultSide = 8;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The index offsets of the eight neighbours, in search order.
    // Test seam: the board tests read the table a size change builds.
    const std::array<int, 8>& NeighbourOffsets() const { return neighbourOffsets_; }

    // Takes the board size from the map row of the run start in the container (the run's), then builds.
    void Build() override;
    // Takes the board size from the map row when there is one (none keeps the sizes), then builds.
    void BuildBoard(const MapCfg* map);
    // A new graph for the present width and height; every cell free.
    void CreateNodesAndEdges();

    std::shared_ptr<const Graph> GetGraph() const override { return graph; }
    // Test seam: the path tests and bench put occupants on the board's own graph.
    const std::shared_ptr<BoardGraph>& GetBoardGraph() const { return graph; }

    // The cell under a board-local position (halves to even, clamped onto the board).
    int PositionToIndex(engine::Vector3 local) const override;
    // Throws std::out_of_range("invalid index") for an index that names no node.
    engine::Vector3 GetNodePosition(int index) const override;
    engine::Vector3 ToLocal(engine::Vector3 world) const override { return WorldToLocal(world); }
    engine::Vector3 ToWorld(engine::Vector3 local) const override { return LocalToWorld(local); }
    // World to board-local and back through the battle's unit parent (identity without a battle scene).
    static engine::Vector3 WorldToLocal(engine::Vector3 world);
    static engine::Vector3 LocalToWorld(engine::Vector3 local);

    // The role on the cell under a board-local position, or null.
    std::shared_ptr<RoleEntity> GetRoleAt(engine::Vector3 local) const override;
    // Moves the role's claim to the cell under the board-local position.
    void OccupyNode(RoleEntity& role, engine::Vector3 local) override;
    // Moves the role's claim to the cell under its logic position; a role without a
    // scene object only gives up its old cell.
    void UpdateRoleNode(RoleEntity& role) override;
    // Frees the role's cell; the role keeps recording it.
    void ReleaseRoleNode(RoleEntity& role) override;
    // Both cells lie in the same row; throws for an index that names no node.
    bool HasLink(int a, int b) const;
    // HasLink, false when either index names no node.
    bool IsSameRow(int cellA, int cellB) const override;
    // The free cell fewest neighbour steps from `start` (start itself when free), or null.
    std::shared_ptr<NavGraphNode> FindNearestFreeNode(int start, bool playerSide) const;
    // The position of FindNearestFreeNode's cell, or (-999, -999, -999) when none is free.
    engine::Vector3 GetNodePositionChecked(int start, bool playerSide) const override;

private:
    void FillNeighbourOffsets();
    void ClearNode(int index) const;
    // The node of a cell; throws std::out_of_range("invalid index") for an index that names none.
    const std::shared_ptr<NavGraphNode>& NodeAt(int index) const;

    int width_ = DefaultSide;
    int height_ = DefaultSide;
    std::array<int, 8> neighbourOffsets_ = {-1, -9, 7, -8, 8, 9, -7, 1};

    std::shared_ptr<BoardGraph> graph;
};

}  // namespace quillfen
