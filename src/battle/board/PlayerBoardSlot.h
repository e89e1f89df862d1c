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
};

// One placement on a player cell, made by every PlaceRole: the slot, the call's
// tryMerge and the role placed. A placement that waits for a card flight hands
// its OnCardArrived to the flight as the completion; otherwise it is dropped at
// the end of the call. It holds the slot and the role weakly: a board that is
// gone or a role that is gone leaves nothing to finish.
struct PendingPlacement {
    std::weak_ptr<GridCell> slot;
    bool tryMerge = false;
    std::weak_ptr<RoleEntity> role;

    // The card has reached the cell: the role is spawned there (and merged when asked), or withdrawn to the
    // bench when the fight began meanwhile. Nothing happens when the role has left the slot during the flight.
    void OnCardArrived() const;
};

}  // namespace quillfen
