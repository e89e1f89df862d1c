// The sale of one role dropped on the sell cell, waiting for the role's card to
// reach the sell area. It keeps the role alive meanwhile (nothing else refers
// to it), and the sell cell weakly. Made by SellSlot::MoveFrom; the card-flight
// listener runs OnCardArrived once, which ends the sale with SellSlot::CompleteSale.
#pragma once

#include <memory>

namespace quillfen {

class GridCell;
class RoleEntity;

class PendingSale {
public:
    PendingSale() = default;

    std::shared_ptr<RoleEntity> role;
    std::weak_ptr<GridCell> sellSlot;

    // Sells the role (once: a second run does nothing), then plays the sale effect at the sell area while it is there.
    void OnCardArrived();
};

}  // namespace quillfen
