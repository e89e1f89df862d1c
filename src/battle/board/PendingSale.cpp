/*
 * Finishes a sale once, emptying the stored role before SellSlot runs so repeats return early.
 */
#include "battle/board/PendingSale.h"

#include "battle/board/SellSlot.h"

namespace quillfen {

void PendingSale::OnCardArrived() {
    if (!role) return;
    const std::shared_ptr<RoleEntity> sold = std::move(role);
    role.reset();
    SellSlot::CompleteSale(sold, sellSlot.lock());
}

}  // namespace quillfen
