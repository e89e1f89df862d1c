// IBattlefieldGraph: what target selection needs of the board's navigation
// graph for blinking: whether two cells share a board row, and the nearest
// free cell to a cell. The battlefield graph implements it and is registered
// under "BattlefieldGraph".
#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace quillfen {

class IBattlefieldGraph {
public:
    static constexpr std::string_view ClassName = "IBattlefieldGraph";
    static constexpr std::string_view SystemKey = "BattlefieldGraph";

    virtual ~IBattlefieldGraph() = default;
    // False when either index names no node.
    virtual bool IsSameRow(int cellA, int cellB) const = 0;
    // The board-local position of the free cell nearest to `cell` (breadth first,
    // neighbours reversed from the player's side); (-999, -999, -999) when none.
    virtual engine::Vector3 GetNodePositionChecked(int cell, bool fromPlayerSide) const = 0;
};

}  // namespace quillfen
