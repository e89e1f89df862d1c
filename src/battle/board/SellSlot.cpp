#include "battle/board/SellSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PendingSale.h"
#include "battle/role/RoleEntity.h"
#include "engine/scene/Node.h"

namespace quillfen {

SellSlot::SellSlot(int index) : GridCell(index) {
    SetKind(CellKind::sale);
}

void SellSlot::MoveFrom(IBoardCell& from) {
    GridCell* source = dynamic_cast<GridCell*>(&from);
    if (!source || !source->GetRole()) return;
    auto sale = std::make_shared<PendingSale>();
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
    CardFlightDone done = [sale] { sale->OnCardArrived(); };
    BoardLinks::Post(BoardEventIds::RoleCardFlyRequested, card->Handle(), static_cast<GridCell*>(this), done);
}

void SellSlot::ShowHighlight() {
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    SetHandlerNode(0, true);
}

}  // namespace quillfen
