/*
 * Sells a role dropped on the sell cell. MoveFrom empties the source cell and puts the role into a
 * shared PendingSale, which then waits for the card flight or is finished on the spot. Both ways
 * end in CompleteSale, which calls the shop.
 */
#include "battle/board/SellSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PendingSale.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/IBattleShop.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

SellSlot::SellSlot(int index) : GridCell(index) {
    SetKind(CellKind::sale);
}

void SellSlot::MoveFrom(IBoardCell& from) {
    GridCell* source = dynamic_cast<GridCell*>(&from);
    if (!source || !source->GetRole()) return;
    auto sale = std::make_shared<PendingSale>();
    // The sale takes its share of the role before RemoveRole, so the role outlives leaving its
    // cell.
    sale->role = source->GetRole();
    sale->sellSlot = weak_from_this();
    source->RemoveRole();

    const BaseGridHandler* handler = source->GetHandler();
    engine::Node* card =
        handler
            ? sale->role->CreateCard(handler->GetNode().Position(), dynamic_cast<KeepSlot*>(source) != nullptr).Get()
            : nullptr;
    if (!card) {
        // No scene cell to fly from: the sale happens at once, without card or effect.
        sale->sellSlot.reset();
        sale->OnCardArrived();
        return;
    }
    // The captured shared_ptr keeps the sale, and with it the role, alive after MoveFrom returns.
    CardFlightDone done = [sale] { sale->OnCardArrived(); };
    BoardLinks::Post(BoardEventIds::RoleCardFlyRequested, card->Handle(), static_cast<GridCell*>(this), done);
}

void SellSlot::CompleteSale(const std::shared_ptr<RoleEntity>& role, const std::shared_ptr<GridCell>& sellCell) {
    if (!role) return;
    if (IBattleShop* shop = BoardLinks::Shop()) {
        shop->SellRole(role);
    } else {
        engine::Log::Error("Board", "A role was dropped on the sell cell with no battle shop to sell it");
    }
    // The cell is null for a sale without a card or once the cell is gone, and the handler is null
    // while no area is bound. In these cases only the effect is left out.
    const BaseGridHandler* handler = sellCell ? sellCell->GetHandler() : nullptr;
    if (handler)
        BoardLinks::SpawnEffect("Prefab/VFX/VFX_BuildMiss", handler->GetNode().Position(),
                                engine::Quaternion::Identity());
}

void SellSlot::ShowHighlight() {
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    SetHandlerNode(0, true);
}

}  // namespace quillfen
