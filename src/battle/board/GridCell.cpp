#include "battle/board/GridCell.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/IBoardRole.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

GridCell::GridCell(int cellIndex) : index(cellIndex) {}

GridCell::~GridCell() {
    // A handler outlives its cell only when the scene outlives the board; it must not
    // point at a cell that is gone.
    if (BaseGridHandler* bound = handler.Get(); bound && bound->Grid() == this) bound->SetGrid(nullptr);
    if (role && role->GetGridCell() == this) role->SetGridCell(nullptr);
}

BaseGridHandler* GridCell::GetHandler() const {
    return handler.Get();
}

void GridCell::SetRole(std::shared_ptr<IBoardRole> newRole) {
    if (!newRole) {
        engine::Log::Error("Board", "A cell was given no role");
        return;
    }
    newRole->SetGridCell(this);
    role = std::move(newRole);
}

void GridCell::BindHandler(BaseGridHandler& newHandler) {
    newHandler.SetGrid(this);
    handler = &newHandler;
}

void GridCell::UnbindHandler(BaseGridHandler& oldHandler) {
    oldHandler.SetGrid(nullptr);
    handler = nullptr;
}

void GridCell::PlaceRole(std::shared_ptr<IBoardRole> newRole, bool /*tryMerge*/) {
    SetRole(std::move(newRole));
}

void GridCell::PlaceAgain() {
    if (role) PlaceRole(role, false);
}

void GridCell::MoveFrom(GridCell* /*source*/) {}

void GridCell::RemoveRole() {
    if (!role) return;
    role->SetGridCell(nullptr);
    role.reset();
}

void GridCell::SetHandlerNode(int i, bool active) const {
    if (const BaseGridHandler* bound = handler.Get()) {
        if (engine::Node* node = bound->GetNode(i)) node->SetActive(active);
    }
}

}  // namespace quillfen
