#include "battle/board/GridCell.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

GridCell::GridCell(int index) : IBoardCell(index) {}

GridCell::~GridCell() {
    // A handler outlives its cell only when the scene outlives the board; it must not
    // point at a cell that is gone.
    if (BaseGridHandler* bound = handler.Get(); bound && bound->Grid() == this) bound->SetGrid(nullptr);
    if (role && role->GetGridCell() == this) role->SetGridCell(nullptr);
}

GridCell* GridCell::Of(const RoleEntity& role) {
    return dynamic_cast<GridCell*>(role.GetGridCell());
}

BaseGridHandler* GridCell::GetHandler() const {
    return handler.Get();
}

void GridCell::SetRole(const std::shared_ptr<RoleEntity>& newRole) {
    if (!newRole) {
        engine::Log::Error("Board", "A cell was given no role");
        return;
    }
    newRole->SetGridCell(this);
    role = newRole;
}

void GridCell::BindHandler(BaseGridHandler& newHandler) {
    newHandler.SetGrid(this);
    handler = &newHandler;
}

void GridCell::UnbindHandler(BaseGridHandler& oldHandler) {
    oldHandler.SetGrid(nullptr);
    handler = nullptr;
}

void GridCell::PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool /*tryMerge*/) {
    SetRole(newRole);
}

void GridCell::PlaceAgain() {
    // A copy: the kind's placement may replace the occupant while it runs.
    if (const std::shared_ptr<RoleEntity> occupant = role) PlaceRole(occupant, false);
}

void GridCell::MoveFrom(IBoardCell& /*source*/) {}

void GridCell::RemoveRole() {
    if (!role) return;
    if (role->GetGridCell() == this) role->SetGridCell(nullptr);
    role.reset();
}

void GridCell::SetHandlerNode(int i, bool active) const {
    if (const BaseGridHandler* bound = handler.Get()) {
        if (engine::Node* node = bound->GetNode(i)) node->SetActive(active);
    }
}

}  // namespace quillfen
