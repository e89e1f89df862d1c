/*
 * Holds the shared decisions of the scripted players, the reads of the run they rest on and the
 * factory that makes a player. The buying and fielding helpers act on the live shop and board, so
 * coins and occupied cells are read again after a change instead of being kept. Nodes and dialog
 * answers draw from one generator, so the order of those calls shapes later picks.
 */
#include "tools/players/ScriptedPlayer.h"

#include <stdexcept>
#include <string>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/world/RunStats.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/trader/TraderSystem.h"
#include "run/modes/RunModeSystem.h"
#include "run/shop/BattleShopSystem.h"
#include "tools/players/BuilderPlayer.h"
#include "tools/players/GreedyPlayer.h"
#include "tools/players/IdlePlayer.h"
#include "tools/players/NewcomerPlayer.h"

namespace quillfen {

// Null when the battle's mode is not a run's; Coins and Room use the result directly, so call them
// only during a run.
RunModeSystem* RunView::Mode() const {
    return dynamic_cast<RunModeSystem*>(Get<BattleModeSystem>());
}

int RunView::Coins() const {
    return Mode()->GetRunStats().GetCoin();
}

int RunView::Room() const {
    const RunStats& s = Mode()->GetRunStats();
    return s.GetPopulation() + s.GetTempPopulation();
}

bool RunView::AtChapterEnd() const {
    if (endless_) return false;
    auto* map = Get<ExploreMapSystem>();
    return map && map->IsAtMapEnd();
}

// Only the seed's low 32 bits count. The multiplier is odd, so different 32-bit seeds stay
// different; seed 0 gives 97. `run` is kept by reference and must outlive the player.
ScriptedPlayer::ScriptedPlayer(const RunView& run, std::int64_t seed)
    : run_(run), choices_(static_cast<std::uint32_t>(seed) * 2654435761u + 97u) {}

// Both ends of the range are included, hence size() - 1; `open` must hold at least one node.
int ScriptedPlayer::PickNode(const std::vector<int>& open) {
    return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(choices_)];
}

int ScriptedPlayer::PickDialogOption(int options) {
    return options > 0 ? std::uniform_int_distribution<int>(0, options - 1)(choices_) : 0;
}

std::vector<int> ScriptedPlayer::PickCandidates(int wanted) {
    std::vector<int> pick;
    for (int i = 0; i < wanted; ++i) pick.push_back(i);
    return pick;
}

int ScriptedPlayer::Fielded(const BoardSystem& board) {
    int n = 0;
    for (const GridCell* cell : board.PlayerGridCells()) n += cell->GetRole() ? 1 : 0;
    return n;
}

// Scans all offers anew for each purchase, as the coins shrink. The strict comparison keeps the
// lower slot on a tie: with 3 coins and costs 4, 2 and 2, slot 1 is taken.
void ScriptedPlayer::BuyCheapest(BattleShopSystem& shop, int most) {
    for (int guard = 0; guard < most; ++guard) {
        int best = -1;
        int bestCost = 0;
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
            if (!row || shop.GetOffer(i).empty() || row->cost > Coins()) continue;
            if (best < 0 || row->cost < bestCost) {
                best = i;
                bestCost = row->cost;
            }
        }
        if (best < 0) return;
        const int before = Coins();
        shop.BuyOffer(best, {});
        if (Coins() == before) return;  // no room left
    }
}

// With 10 coins and `keep` 6, goods above 4 are passed over; equal prices go to the lower slot.
int ScriptedPlayer::CheapestGood(const TraderSystem& trader, int keep) const {
    int best = -1;
    int bestPrice = 0;
    const auto& goods = trader.GetGoods();
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].empty()) continue;
        const int price = trader.PriceOf(goods[i]);
        if (price > Coins() - keep) continue;
        if (best < 0 || price < bestPrice) {
            best = static_cast<int>(i);
            bestPrice = price;
        }
    }
    return best;
}

bool ScriptedPlayer::EquipOnFirstFree(EquipmentSystem& equipment, const std::vector<const GridCell*>& cells,
                                      const EquipmentSystem::ItemPtr& item) {
    for (const GridCell* cell : cells) {
        const auto role = cell->GetRole();
        if (!role) continue;
        bool done = false;
        for (int slot = 0; slot < equipment.GetSlotCount() && !done; ++slot) {
            // A refused item is tried on the role's next free slot, then on the next role.
            if (!role->GetEquipment().GetEquipmentAt(slot)) done = equipment.EquipFromBag(role, item, slot);
        }
        if (done) return true;
    }
    return false;
}

void ScriptedPlayer::Field(BoardSystem& board, const std::function<int(const RoleEntity*)>& worth) {
    for (GridCell* keep : board.KeepGridCells()) {
        if (!keep->GetRole()) continue;
        // Counted again for each bench role, since the last move may have filled the room.
        if (Fielded(board) < Room()) {
            for (GridCell* cell : board.PlayerGridCells()) {
                if (cell->GetRole()) continue;
                cell->MoveFrom(*keep);
                break;
            }
        } else if (worth) {
            GridCell* weakest = nullptr;
            for (GridCell* cell : board.PlayerGridCells()) {
                if (cell->GetRole() && (!weakest || worth(cell->GetRole().get()) < worth(weakest->GetRole().get())))
                    weakest = cell;
            }
            // Strictly less, so an equal role stays out: with 5, 2 and 7 fielded, a bench role of
            // 4 goes to the cell of the 2, while a bench role of 2 stays.
            if (weakest && worth(weakest->GetRole().get()) < worth(keep->GetRole().get())) weakest->MoveFrom(*keep);
        }
    }
}

std::unique_ptr<ScriptedPlayer> MakeScriptedPlayer(BalanceStrategy strategy, const RunView& run, std::int64_t seed) {
    switch (strategy) {
        case BalanceStrategy::Idle:
            return std::make_unique<IdlePlayer>(run, seed);
        case BalanceStrategy::Greedy:
            return std::make_unique<GreedyPlayer>(run, seed);
        case BalanceStrategy::NewPlayer:
            return std::make_unique<NewcomerPlayer>(run, seed);
        case BalanceStrategy::Builder:
            return std::make_unique<BuilderPlayer>(run, seed);
    }
    throw std::invalid_argument("no scripted player for strategy " + std::to_string(static_cast<int>(strategy)));
}

}  // namespace quillfen
