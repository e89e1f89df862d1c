// The board's one sell cell, behind the sell area of the battleground overlay.
// A role dropped here leaves its cell at once; its card flies from the source
// cell to the sell area, and when it arrives the battle shop sells the role
// (see PendingSale). The cell itself never holds a role. A hover lights the
// area. Made by the board system; bound when the overlay starts.
#pragma once

#include "battle/board/GridCell.h"

namespace quillfen {

class SellSlot : public GridCell {
public:
    explicit SellSlot(int index);

    void MoveFrom(IBoardCell& source) override;
    void ShowHighlight() override;
};

}  // namespace quillfen
