/*
 * Spends a shop round's coins first on roles, then on experience, then puts the bag's items on
 * roles and fields the bench; at a trader it picks the cheapest good it can pay.
 */
#include "tools/players/GreedyPlayer.h"

#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunStats.h"
#include "run/modes/RunModeSystem.h"
#include "run/shop/BattleShopSystem.h"

namespace quillfen {

void GreedyPlayer::PlayShopRound(BoardSystem& board, BattleShopSystem& shop) {
    BuyCheapest(shop, BattleShopSystem::OfferCount);
    while (Coins() >= kExpPrice && Mode()->GetRunStats().GetLevel() < BattleModeSystem::MaxLevel) {
        const int before = Coins();
        Mode()->BuyExp();
        // When the coins have not moved nothing was bought, and the loop would repeat forever, so
        // it stops.
        if (Coins() == before) break;
    }
    if (auto* equipment = Get<EquipmentSystem>()) {
        const std::vector<const GridCell*> cells(board.PlayerGridCells().begin(), board.PlayerGridCells().end());
        // A copy: an item put on leaves the bag.
        const std::vector<EquipmentSystem::ItemPtr> bag = equipment->GetBag();
        for (const auto& item : bag) EquipOnFirstFree(*equipment, cells, item);
    }
    Field(board);
}

int GreedyPlayer::PickGood(const TraderSystem& trader) {
    return CheapestGood(trader, 0);
}

}  // namespace quillfen
