/*
 * Keeps five offer ids and the price of the next paid redraw, and refills the offers by weighted
 * drawing. Restore, Load and the round-over event all reach the free form of Refresh, which
 * filters the cached candidate rows by run level and lets DrawOne take rows out of a scratch pool.
 * Buy resolves an offer id back to its row, takes the coins, passes the id to the equipment system
 * and blanks the position. An empty string marks a position with nothing to sell.
 */
#include "run/equipment/EquipmentShopSystem.h"

#include <algorithm>

#include "battle/board/BoardFeedback.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RoundEventKeys.h"
#include "config/EquipmentCfg.h"
#include "config/EquipmentShopRules.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/shop/IModeCoins.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "EquipmentShopSystem";
const std::string NoOffer;
// Float residue can leave a draw past the last row; it is drawn again, a few times at most.
constexpr int DrawAttempts = 8;
}  // namespace

void EquipmentShopSystem::Init() {
    EventCenter::Instance().AddListener(RoundEventKeys::RoundOverStarted, this, &EquipmentShopSystem::OnRoundOver);
}

void EquipmentShopSystem::Destroy() {
    EventCenter::Instance().RemoveListener(RoundEventKeys::RoundOverStarted, this, &EquipmentShopSystem::OnRoundOver);
}

void EquipmentShopSystem::OnRoundOver() {
    Refresh(false);
}

void EquipmentShopSystem::Restore(BattleData& /*data*/) {
    // Refresh overwrites every position below, so no offer of an earlier run survives into the new
    // one.
    offers.fill(NoOffer);
    refreshCost = StartRefreshCost;
    Refresh(false);
}

void EquipmentShopSystem::Load(const BattleData& data) {
    // Clearing first matters for a short record: three stored ids fill positions 0 to 2, and 3 and
    // 4 stay empty.
    offers.fill(NoOffer);
    if (data.EquipShops) {
        if (data.EquipShops->size() != offers.size()) {
            engine::Log::Warning(Channel, "The stored run holds " + std::to_string(data.EquipShops->size()) +
                                              " equipment offers; the first five are taken");
        }
        std::copy_n(data.EquipShops->begin(), std::min(data.EquipShops->size(), offers.size()), offers.begin());
    } else {
        Refresh(false);
    }
    refreshCost = StartRefreshCost;
}

void EquipmentShopSystem::Save(BattleData& data) {
    data.EquipShops = BattleData::StringArray(offers.begin(), offers.end());
    refreshCost = StartRefreshCost;
}

const std::string& EquipmentShopSystem::GetOffer(int index) const {
    return index >= 0 && index < OfferCount ? offers[static_cast<std::size_t>(index)] : NoOffer;
}

// A failed payment returns before the pool or the offers are touched, so the old offers remain.
// Paid calls in a row cost 4, 7, 10 and so on; free ones leave the price as it is.
bool EquipmentShopSystem::Refresh(bool pay) {
    if (pay) {
        IModeCoins* coins = IModeCoins::Of(GetContext(), Channel);
        if (!coins || !coins->CanAfford(refreshCost)) {
            BoardFeedback::ShowTip(GetContext(), "UI_NoCoin");
            return false;
        }
        coins->SpendCoin(refreshCost);
        refreshCost += RefreshCostStep;
    }
    // The shop rows are picked from the table once and kept; the level filter runs on every call
    // because the run level can change between refreshes.
    if (!candidatesBuilt) {
        candidates = EquipmentShopRules::ShopPool(ConfigTables::GetAll<EquipmentCfg>());
        candidatesBuilt = true;
    }
    pool = EquipmentShopRules::Eligible(candidates, RunLevel());
    for (int i = 0; i < OfferCount; ++i) {
        const EquipmentCfg* row = DrawOne();
        // Too few rows for five offers leave the rest of the positions empty.
        offers[static_cast<std::size_t>(i)] = row ? row->id : NoOffer;
    }
    // Positions are filled from 0 upward and the pool only shrinks, so an empty last position is
    // enough to show that the rows ran out.
    if (offers.back().empty()) {
        engine::Log::Warning(Channel, "Fewer than five equipment rows are sold at run level " +
                                          std::to_string(RunLevel()) + "; some offers stay empty");
    }
    pool.clear();
    return true;
}

// Walks the rows, subtracting each weight from r until r fits into one. With weights 2, 3 and 5, a
// draw of 4 passes the first row, leaves 2 and ends on the second. Erasing the chosen row is what
// keeps an offer from repeating within one refresh, and the total is lower for the next draw.
const EquipmentCfg* EquipmentShopSystem::DrawOne() {
    if (pool.empty()) return nullptr;
    engine::RandomSource& random = engine::SharedRandom::Get();
    for (int attempt = 0; attempt < DrawAttempts; ++attempt) {
        float r = random.Range(0.0f, EquipmentShopRules::TotalWeight(pool));
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (r <= (*it)->shopWeight) {
                const EquipmentCfg* row = *it;
                pool.erase(it);
                return row;
            }
            r -= (*it)->shopWeight;
        }
    }
    // Weights that never let the walk end on a row (negative ones): the last row.
    engine::Log::Warning(Channel, "The equipment draw passed every row; the last row is taken");
    const EquipmentCfg* row = pool.back();
    pool.pop_back();
    return row;
}

bool EquipmentShopSystem::Buy(int index) {
    const std::string& id = GetOffer(index);
    if (id.empty()) return false;
    const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(id);
    if (!row) {
        engine::Log::Error(Channel, "EquipmentCfg not found with id " + id + "; the offer cannot be bought");
        return false;
    }
    BattleModeSystem* mode = GetContext() ? GetContext()->Get<BattleModeSystem>() : nullptr;
    IModeCoins* coins = IModeCoins::Of(GetContext(), Channel);
    EquipmentSystem* equipment = GetContext() ? GetContext()->Get<EquipmentSystem>() : nullptr;
    // A missing mode or coin interface ends in the same tip as too few coins.
    if (!mode || !coins || mode->GetRunStats().GetCoin() < row->shopPrice) {
        BoardFeedback::ShowTip(GetContext(), "UI_NoCoin");
        return false;
    }
    // Tested before the payment, so coins are never spent without a bag to receive the item.
    if (!equipment) {
        engine::Log::Error(Channel, "No equipment system to put the bought item into; nothing is paid");
        return false;
    }
    coins->SpendCoin(row->shopPrice);
    equipment->AddToBag(id);
    // This must stay after AddToBag: id is a reference to this very entry, and blanking it earlier
    // would hand over an empty id.
    offers[static_cast<std::size_t>(index)] = NoOffer;
    return true;
}

// Without a battle mode the level counts as 1.
int EquipmentShopSystem::RunLevel() const {
    BattleModeSystem* mode = GetContext() ? GetContext()->Get<BattleModeSystem>() : nullptr;
    return mode ? mode->GetRunStats().GetLevel() : 1;
}

}  // namespace quillfen
