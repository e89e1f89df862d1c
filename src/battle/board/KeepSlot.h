// A cell of the bench: the row of cells where the run's roles wait off the
// battlefield, each shown as a card in the bench bar. A role placed here is
// recorded in the run record's KeepRoles, its card flies into the cell, and when
// it has arrived the role is merged with two bench copies (when asked), loses its
// view and belongs to no side. A drop here swaps bench roles or takes a board
// role off the board (into the first empty bench cell when this one is taken;
// refused with a tip when the bench is full).
//
// Made by the board system; bound when the bench bar opens and registers its
// cell handlers.
#pragma once

#include "battle/board/GridCell.h"

namespace quillfen {

class KeepSlot : public GridCell {
public:
    explicit KeepSlot(int index);

    void PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) override;
    void MoveFrom(IBoardCell& source) override;
    void ShowHighlight() override;
    void RemoveRole() override;
    void OnClicked() override;

private:
    // The card of a placement has arrived (or there was no card to fly).
    static void CompletePlacement(const std::shared_ptr<RoleEntity>& role, bool tryMerge);
    // Takes a board role off its cell and places it here, its card made at the board cell.
    void TakeFromBoard(GridCell& source);
};

}  // namespace quillfen
