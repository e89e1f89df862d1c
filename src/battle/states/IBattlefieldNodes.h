// IBattlefieldNodes: what the behaviour states need of the board's navigation
// graph: which role holds which node, the hand-over of nodes as roles stand,
// step and die, and the conversions between cells, board-local positions (one
// unit per cell, the cell of column x and row z at (x, 0, z)) and world
// positions. The battlefield graph implements it beside IBattlefieldGraph and
// is registered under "BattlefieldGraph"; the states reach it through the
// battle runtime.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector.h"

namespace quillfen {

class RoleEntity;

class IBattlefieldNodes {
public:
    static constexpr std::string_view ClassName = "IBattlefieldNodes";
    static constexpr std::string_view SystemKey = "BattlefieldGraph";

    virtual ~IBattlefieldNodes() = default;

    // A board-local position in world space (through the battle's unit container).
    virtual engine::Vector3 ToWorld(engine::Vector3 local) const = 0;
    // The node under a board-local position: halves to even, clamped onto the board.
    virtual int PositionToIndex(engine::Vector3 local) const = 0;
    // The board-local position of a node; throws std::out_of_range("invalid index") for no node.
    virtual engine::Vector3 GetNodePosition(int index) const = 0;
    // The occupant of the node under a board-local position; null when free.
    virtual std::shared_ptr<RoleEntity> GetRoleAt(engine::Vector3 local) const = 0;
    // Frees the role's current node, then makes the node under `local` its current node, held by it.
    virtual void OccupyNode(RoleEntity& role, engine::Vector3 local) = 0;
    // Frees the role's current node; its navigator keeps the index.
    virtual void ReleaseRoleNode(RoleEntity& role) = 0;
    // Frees the role's current node, then takes the node under its logic position (when it has a view).
    virtual void UpdateRoleNode(RoleEntity& role) = 0;
};

}  // namespace quillfen
