#include "battle/board/SellSlot.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/IBoardRole.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PendingSale.h"
#include "engine/scene/Node.h"

namespace quillfen {

SellSlot::SellSlot(int index) : GridCell(index) {
    SetKind(CellKind::sale);
}

void SellSlot::MoveFrom(GridCell* source) {
    if (!source || !source->GetRole()) return;
    auto sale = std::make_shared<PendingSale>();
    sale->role = source->GetRole();
    sale->sellSlot = weak_from_this();
    source->RemoveRole();

    const BaseGridHandler* from = source->GetHandler();
    engine::Node* card =
        from ? sale->role->CreateCard(from->GetNode().Position(), dynamic_cast<KeepSlot*>(source) != nullptr) : nullptr;
    if (!card) {
        // No scene cell to fly from: the sale happens at once, without card or effect.
        sale->sellSlot.reset();
        sale->OnCardArrived();
        return;
    }
    CardFlightDone done = [sale] { sale->OnCardArrived(); };
    BoardLinks::Post(BoardEventIds::RoleCardFlyRequested, {card->Handle(), static_cast<GridCell*>(this), done});
}

void SellSlot::ShowHighlight() {
    BoardLinks::Post(BoardEventIds::CellHoverCleared);
    SetHandlerNode(0, true);
}

}  // namespace quillfen
