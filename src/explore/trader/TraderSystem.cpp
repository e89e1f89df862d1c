/*
 * A visit starts in OpenTrader, which stores the goods and the price factor that PriceOf and Buy
 * rely on, and ends in FinishTrade, which completes the round. Between the two, Buy handles one
 * slot at a time, delivering the good before taking the coins. An empty entry in the goods list
 * marks a slot with nothing to sell.
 */
#include "explore/trader/TraderSystem.h"

#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "config/BattleItemCfg.h"
#include "config/TraderInfoCfg.h"
#include "config/TraderRules.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/IAnalytics.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "explore/ExploreEventKeys.h"
#include "explore/IExploreScreens.h"
#include "run/modes/RunModeSystem.h"
#include "run/rewards/BattleRewardSystem.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "Trader";
}

void TraderSystem::OpenTrader(const std::string& traderId, const std::vector<std::string>& goods, float priceFactor) {
    priceFactor_ = priceFactor;
    goods_ = goods;
    const TraderInfoCfg* trader = ConfigTables::Get<TraderInfoCfg>(traderId);
    if (!trader) {
        engine::Log::Error(Channel, "No TraderInfoCfg row \"" + traderId + "\"; the trader is passed over");
        // The round is completed right away so that the run can go on. TraderClosed is therefore
        // also published when no trader was shown.
        FinishTrade();
        return;
    }
    if (IExploreScreens* screens = IExploreScreens::Find(GetContext(), "ShowTrader"))
        screens->ShowTrader(*trader, goods, priceFactor);
}

// Uses the same rule and factor as Buy, so a displayed price equals the charge; -1 means the good
// has no row.
int TraderSystem::PriceOf(const std::string& goodId) const {
    const BattleItemCfg* row = ConfigTables::Get<BattleItemCfg>(goodId);
    return row ? TraderRules::SellingPrice(row->price, priceFactor_) : -1;
}

void TraderSystem::Buy(int slot) {
    if (slot < 0 || slot >= static_cast<int>(goods_.size())) return;
    const std::string good = goods_[static_cast<std::size_t>(slot)];
    // A slot already sold was cleared below, so a repeated purchase ends here without a charge or
    // an event.
    if (good.empty()) return;
    const BattleItemCfg* row = ConfigTables::Get<BattleItemCfg>(good);
    if (!row) {
        engine::Log::Error(Channel, "No BattleItemCfg row \"" + good + "\" to sell");
        return;
    }
    ISystemContainer* context = GetContext();
    BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr;
    if (!mode) {
        engine::Log::Error(Channel, "No run controller to pay " + good);
        return;
    }
    // Worked out again from the row at the time of sale, so no price is passed in by the caller.
    const int price = TraderRules::SellingPrice(row->price, priceFactor_);
    if (!mode->CanAfford(price)) {
        BoardFeedback::ShowTip(GetContext(), "UI_NoGold");
        EventCenter::Instance().Publish(ExploreEventKeys::TraderRefused);
        return;
    }
    if (row->type == BattleItemType::Role) {
        // The board's answer decides the sale, as in the role shop.
        BoardSystem* board = context->Get<BoardSystem>();
        // A missing board counts as a refusal. The return comes before SpendCoin, so the player
        // keeps the coins and the slot keeps its good.
        if (!board || !board->AddRole(row->refId)) {
            EventCenter::Instance().Publish(ExploreEventKeys::TraderRefused);
            BoardFeedback::ShowTip(GetContext(), "UI_FullGrids");
            return;
        }
    } else if (BattleRewardSystem* rewards = context->Get<BattleRewardSystem>()) {
        BattleItemEntry entry{row->type, std::nullopt, row->count};
        // An item without a reference leaves the id unset instead of carrying an empty text.
        if (!row->refId.empty()) entry.id = row->refId;
        rewards->GrantItem(entry);
    } else {
        engine::Log::Error(Channel, "No reward system to grant " + good);
        return;
    }
    // Reached only after the good was handed over; each failing path above has returned by now.
    mode->SpendCoin(price);
    EventCenter::Instance().Publish(ExploreEventKeys::TraderPurchased, row->count);
    // Cleared before TraderSoldOut goes out, so a listener that calls Buy for this slot again gets
    // nothing. The list keeps its length, and the other slots their numbers.
    goods_[static_cast<std::size_t>(slot)].clear();
    EventCenter::Instance().Publish(ExploreEventKeys::TraderSoldOut, slot);
    if (IAnalytics* analytics = IAnalytics::In(GetContext(), "BattleTrader")) analytics->BattleTrader(row->id);
}

void TraderSystem::FinishTrade() {
    // Published before CompleteRound, so listeners hear of the closing before the run moves on.
    EventCenter::Instance().Publish(ExploreEventKeys::TraderClosed);
    ISystemContainer* context = GetContext();
    auto* mode = context ? dynamic_cast<RunModeSystem*>(context->Get<BattleModeSystem>()) : nullptr;
    if (mode) {
        mode->CompleteRound();
    } else {
        engine::Log::Error(Channel, "No run controller to complete the trade's round");
    }
}

}  // namespace quillfen
