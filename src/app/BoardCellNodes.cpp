/*
 * Builds board cells under a given parent: MakeSides picks each cell's graph node, has Make build
 * it, and gathers the handles, player group first, enemy second.
 */
#include "app/BoardCellNodes.h"

#include <algorithm>

#include "battle/board/ModelGridHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"

namespace quillfen {

engine::Node* BoardCellNodes::Make(engine::Node& parent, const std::string& name, int node, int boardWidth,
                                   bool enemy) {
    engine::Node* cell = parent.CreateChild(name);
    // Integer division gives the row before the cast: with width 4, node 6 stands at x 2, z 1. The
    // width must not be zero.
    cell->SetPosition({static_cast<float>(node % boardWidth), 0.0f, static_cast<float>(node / boardWidth)});
    if (enemy) cell->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // The pointer finds the cell through its box (a flat tile on the floor): a role dragged from the bench
    // or across the board drops onto the cell under it.
    cell->AddComponent<engine::BoxCollider>(engine::Vector3{1.0f, 0.1f, 1.0f});
    auto* handler = cell->AddComponent<ModelGridHandler>();
    for (const char* marker : {"Hover", "Marker"}) {
        engine::Node* m = cell->CreateChild(marker);
        m->SetActive(false);
        // Hover lands at index 0, Marker at 1.
        handler->Nodes.push_back(m->Handle());
    }
    return cell;
}

std::vector<BattleMono::GroupNodes> BoardCellNodes::MakeSides(engine::Node& parent, int boardWidth, int boardHeight) {
    const int nodes = boardWidth * boardHeight;
    // Halving rounds down, so the sides never share a node: a 3 by 3 board gives at most 4 each,
    // and node 4 gets no cell.
    const int perSide = std::min(nodes / 2, BattleMono::MaxPlayerCells);
    std::vector<BattleMono::GroupNodes> groups(2);
    for (int side = 0; side < 2; ++side) {
        const bool enemy = side == 1;
        for (int i = 0; i < perSide; ++i) {
            // On a 4 by 6 board E0 takes node 23, the corner diagonal to P0.
            const int node = enemy ? nodes - 1 - i : i;
            engine::Node* cell = Make(parent, (enemy ? "E" : "P") + std::to_string(i), node, boardWidth, enemy);
            groups[static_cast<std::size_t>(side)].Nodes.push_back(cell->Handle());
        }
    }
    return groups;
}

}  // namespace quillfen
