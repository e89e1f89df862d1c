// What the battle world and the round states ask of a board or bench cell.
// The board's cells implement it (on top of the role's IGridCell); each cell
// kind decides what placing and removing a role means (spawning it into the
// fight, writing the run record, flying a card).
#pragma once
#include <memory>

#include "battle/role/IGridCell.h"

namespace quillfen {

class RoleEntity;

class IBoardCell : public IGridCell {
public:
    int GetIndex() const { return index_; }
    // The occupant, or null.
    virtual std::shared_ptr<RoleEntity> GetRole() const = 0;
    // Occupant and the role's cell only: nothing is spawned, listed or recorded.
    virtual void SetRole(const std::shared_ptr<RoleEntity>& role) = 0;
    // The cell kind's placement (a player or enemy cell spawns the role into the fight).
    virtual void PlaceRole(const std::shared_ptr<RoleEntity>& role, bool tryMerge) = 0;
    // Places the occupant once more, without merging.
    virtual void PlaceAgain() = 0;
    // The drop of the source's role on this cell.
    virtual void MoveFrom(IBoardCell& source) = 0;
    // Takes the occupant off the cell (and out of the fight, for a board cell).
    virtual void RemoveRole() = 0;

protected:
    explicit IBoardCell(int index) : index_(index) {}

private:
    int index_;
};

}  // namespace quillfen
