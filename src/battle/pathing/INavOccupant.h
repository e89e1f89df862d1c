// What the path searches need of a role that stands on or has claimed a board
// cell: its side, whether it is dead and whether it is stepping to another cell.
// The role entity implements it; the battlefield graph writes occupants into the
// nodes' extra info and the nearest-enemy search reads them.
#pragma once

#include "battle/pathing/NavCamp.h"

namespace quillfen {

class INavOccupant {
public:
    virtual ~INavOccupant() = default;
    virtual NavCamp GetNavCamp() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsMoving() const = 0;
};

}  // namespace quillfen
