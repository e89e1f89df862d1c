#include "battle/board/PendingSale.h"

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardLinks.h"
#include "battle/board/GridCell.h"
#include "battle/world/IBattleShop.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

void PendingSale::OnCardArrived() {
    if (!role) return;
    const std::shared_ptr<RoleEntity> sold = std::move(role);
    role.reset();
    if (IBattleShop* shop = BoardLinks::Shop()) {
        shop->SellRole(sold);
    } else {
        engine::Log::Error("Board", "A role was dropped on the sell cell with no battle shop to sell it");
    }
    const std::shared_ptr<GridCell> cell = sellSlot.lock();
    const BaseGridHandler* handler = cell ? cell->GetHandler() : nullptr;
    if (handler)
        BoardLinks::SpawnEffect("Prefab/VFX/VFX_BuildMiss", handler->GetNode().Position(),
                                engine::Quaternion::Identity());
}

}  // namespace quillfen
