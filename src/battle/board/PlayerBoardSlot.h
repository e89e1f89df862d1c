// A cell of the player's half of the board. A role placed here is a live unit
// of the player's side: it is spawned at the cell (at once, or when its bench
// card has flown here), taken out of the fight when it leaves, and recorded in
// the run record's PlayerRoles under the cell's index. A drop here moves or
// swaps roles; a hover lights the cell; a tap asks for the role's details.
//
// Made by the board system (one per player cell of the scene) and bound to the
// scene's cell handler by the battle scene root.
#pragma once

#include "battle/board/GridCell.h"

namespace quillfen {

class PlayerBoardSlot : public GridCell {
public:
    explicit PlayerBoardSlot(int index);

    void PlaceRole(const std::shared_ptr<RoleEntity>& newRole, bool tryMerge) override;
    void MoveFrom(IBoardCell& source) override;
    void ShowHighlight() override;
    void RemoveRole() override;
    void OnClicked() override;

    // Spawns the occupant for the player's side at the cell and announces it.
    void SpawnOnBoard();

private:
    // The card flight of a placement has ended.
    void OnCardArrived(const std::shared_ptr<RoleEntity>& placed, bool tryMerge);
};

}  // namespace quillfen
