// The board's one sell cell, behind the sell area of the battleground overlay.
// A role dropped here leaves its cell at once; its card flies from the source
// cell to the sell area, and when it arrives the battle shop sells the role
// (see PendingSale and CompleteSale). The cell itself never holds a role. A hover lights the
// area. Made by the board system; bound when the overlay starts.
#pragma once

#include "battle/board/GridCell.h"

namespace quillfen {

class SellSlot : public GridCell {
public:
    explicit SellSlot(int index);

    void MoveFrom(IBoardCell& source) override;
    void ShowHighlight() override;

    // The end of one sale, run once by the sale's record (PendingSale) when the card reaches the sell area, or
    // at once when there was no card to fly: the battle shop sells the role, then the sale effect plays at the
    // sell area while a sell cell with its area is there (none is given for a sale without a card).
    static void CompleteSale(const std::shared_ptr<RoleEntity>& role, const std::shared_ptr<GridCell>& sellCell);
};

}  // namespace quillfen
