// What a path planner needs of the battle board: its navigation graph, and the
// conversion from a role's world position to the board cell under it. The
// battlefield graph implements it.
#pragma once

#include <memory>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/IGraph.h"
#include "battle/pathing/NavGraphNode.h"
#include "engine/math/Vector.h"

namespace quillfen {

class IPathBoard {
public:
    using Graph = IGraph<NavGraphNode, BoardGraphEdge>;

    virtual ~IPathBoard() = default;
    virtual std::shared_ptr<const Graph> GetGraph() const = 0;
    // World space to the board's local space (one unit per cell).
    virtual engine::Vector3 ToLocal(engine::Vector3 world) const = 0;
    // The cell under a board-local position, clamped onto the board.
    virtual int PositionToIndex(engine::Vector3 local) const = 0;
};

}  // namespace quillfen
