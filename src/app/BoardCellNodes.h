// The board's cell nodes of a battle scene: each cell stands on its graph
// node's place (node n is at (n mod width, 0, n div width)), an enemy cell
// turned to face the player's side, with the hidden hover and marker children
// its grid handler shows.
#pragma once

#include <string>
#include <vector>

#include "battle/world/BattleMono.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BoardCellNodes {
public:
    BoardCellNodes() = delete;

    // A new cell under the parent on the graph node, with its grid handler.
    static engine::Node* Make(engine::Node& parent, const std::string& name, int node, int boardWidth, bool enemy);
    // Both sides' cells of a board, the battle root's two cell groups in index order: player cell i ("P<i>")
    // stands on node i (the lower half), enemy cell i ("E<i>") on the mirrored node of the upper half, at most
    // the root's cell count a side.
    static std::vector<BattleMono::GroupNodes> MakeSides(engine::Node& parent, int boardWidth, int boardHeight);
};

}  // namespace quillfen
