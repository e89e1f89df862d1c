// IGridCell: what a role needs of the board or bench cell it stands on:
// whether it is an enemy board cell (there a role wears all six slots). The
// board's cells implement it; a cell sets itself on the role when it takes the
// role and clears it when it lets the role go.
#pragma once

namespace quillfen {

class IGridCell {
public:
    virtual ~IGridCell() = default;
    // True for an enemy board cell or a kind derived from it.
    virtual bool IsEnemyBoardSlot() const = 0;
};

}  // namespace quillfen
