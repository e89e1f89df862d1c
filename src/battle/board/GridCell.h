// The base of every board cell: a player or enemy board cell, a bench cell or
// the sell cell. A cell holds at most one role, knows its kind and its index in
// its kind's list (which is also its entry in the run record's role lists), and
// is bound to the scene handler that takes the pointer input over it.
//
// The board system owns the cells (shared, so that a card flight that ends after
// the board can tell) for the life of the battle scene. A cell refers to its
// role (shared with the battle world) and to its handler (a checked reference
// to a scene component). The base keeps the links between cell, role and
// handler consistent; each kind gives the virtual operations its meaning. The
// battle world and the round states see the cells as IBoardCell.
#pragma once

#include <memory>

#include "battle/world/CellKind.h"
#include "battle/world/IBoardCell.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen {

class BaseGridHandler;
class RoleEntity;

class GridCell : public IBoardCell, public std::enable_shared_from_this<GridCell> {
public:
    explicit GridCell(int index);
    ~GridCell() override;
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;

    // The cell a role stands on, or null.
    static GridCell* Of(const RoleEntity& role);

    // The bound handler while its scene object lives, else null.
    BaseGridHandler* GetHandler() const;
    CellKind GetKind() const { return kind; }
    std::shared_ptr<RoleEntity> GetRole() const override { return role; }
    bool IsEnemyBoardSlot() const override { return false; }
    // Added to the handler's world position where a board cell spawns its role.
    engine::Vector3 GetSpawnOffset() const { return spawnOffset; }
    // The role's cell becomes this cell and the occupant the role; nothing else.
    void SetRole(const std::shared_ptr<RoleEntity>& newRole) override;

    virtual void BindHandler(BaseGridHandler& newHandler);
    // Clears the link both ways: the handler forgets the cell and the cell its handler.
    virtual void UnbindHandler(BaseGridHandler& oldHandler);
    // Puts the role on the cell; with tryMerge the kind may merge three copies afterwards.
    void PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) override;
    // The kind's placement again for the role already here, without a merge.
    void PlaceAgain() override;
    // The drop of the source's role on this cell; nothing here.
    void MoveFrom(IBoardCell& source) override;
    virtual void ShowHighlight() {}
    // Takes the occupant off (the role's cell link is cleared); an empty cell stays as it is.
    void RemoveRole() override;
    virtual void OnClicked() {}

protected:
    void SetKind(CellKind newKind) { kind = newKind; }
    void SetSpawnOffset(engine::Vector3 offset) { spawnOffset = offset; }
    // Marker `i` of the bound handler (0 hover, 1 placement) on or off; nothing without one.
    void SetHandlerNode(int i, bool active) const;

private:
    engine::ComponentRef<BaseGridHandler> handler;
    CellKind kind = CellKind::none;
    std::shared_ptr<RoleEntity> role;
    engine::Vector3 spawnOffset{};
};

}  // namespace quillfen
