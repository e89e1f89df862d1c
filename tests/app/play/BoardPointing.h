// Where the player's hand finds the battle board, for the tests that play it
// through the pointer: a board cell's point on the screen as the battle camera
// shows it, a bench role's card, the free board cells the pointer really
// reaches, and the cells that hold a role.
#pragma once

#include <vector>

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "support/PointerDriver.h"

namespace quillfen::test {

// The screen point where the battle camera shows a world point.
inline engine::Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}
inline engine::Vector2 CellOf(const GridCell& cell) { return OnScreen(cell.GetHandler()->GetNode().Position()); }
// A bench cell's role card (the cell itself when its role has none).
inline engine::Vector2 CardOf(const GridCell& keep) {
    engine::Node* card = keep.GetRole() ? keep.GetRole()->GetCardObject().Get() : nullptr;
    return PointerDriver::CenterOf(card ? *card : keep.GetHandler()->GetNode());
}
// A free board cell that the pointer reaches first at its centre.
inline GridCell* FreeCellInSight(BoardSystem& board) {
    for (GridCell* cell : board.PlayerGridCells()) {
        if (cell->GetRole()) continue;
        engine::PointerEventData probe(engine::Input::kMousePointerId);
        probe.position = CellOf(*cell);
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Current()->RaycastAll(probe, hits);
        if (!hits.empty() && hits.front().GetNode() == &cell->GetHandler()->GetNode()) return cell;
    }
    return nullptr;
}
// The cells of the list that hold a role.
inline std::vector<GridCell*> Taken(const std::vector<GridCell*>& cells) {
    std::vector<GridCell*> taken;
    for (GridCell* cell : cells) {
        if (cell->GetRole()) taken.push_back(cell);
    }
    return taken;
}

}  // namespace quillfen::test
