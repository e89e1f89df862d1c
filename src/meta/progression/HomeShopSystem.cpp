/*
 * Quotes a good's current price and carries out a gem purchase. BuyWithGold takes its price from
 * GetPrice, has the pack granted, then spends the gems and records the purchase, which in turn
 * feeds the next GetPrice. The day's state lives only in the profile's records, so both methods
 * work through the player data system and need Init to have run.
 */
#include "meta/progression/HomeShopSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/CardPackCfg.h"
#include "config/HomeShopRules.h"
#include "config/ShopCfg.h"
#include "core/ConfigTables.h"
#include "core/IAnalytics.h"
#include "core/ISystemContainer.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/ProgressionServices.h"

namespace quillfen {

void HomeShopSystem::Init() {
    ISystemContainer* context = GetContext();
    playerDataSystem_ = context ? context->Get<PlayerDataSystem>() : nullptr;
    playerCurrencySystem_ = context ? context->Get<PlayerCurrencySystem>() : nullptr;
    if (!playerDataSystem_ || !playerCurrencySystem_)
        throw std::logic_error(
            "HomeShopSystem needs the PlayerDataSystem and PlayerCurrencySystem registered before it");
}

PlayerDataSystem& HomeShopSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("HomeShopSystem used before Init");
    return *playerDataSystem_;
}

PlayerCurrencySystem& HomeShopSystem::Currency() const {
    if (!playerCurrencySystem_) throw std::logic_error("HomeShopSystem used before Init");
    return *playerCurrencySystem_;
}

const std::vector<std::shared_ptr<ShopPurchaseRecord>>& HomeShopSystem::PurchaseRecords() const {
    return Data().GetProfile().shopPurchaseRecords;
}

// Asking for a price can change the profile, as a stale record is removed on the way. A good
// bought twice yesterday is priced today with a count of 0, not 2.
float HomeShopSystem::GetPrice(const ShopCfg* good) {
    if (!good) return 0.0f;
    if (good->currency != CurrencyType::Gold) {
        if (good->price.empty()) {
            engine::Log::Warning(Channel, "shop good " + good->id + " has no price");
            return 0.0f;
        }
        // Purchase counts play no part here; later entries of the list are ignored.
        return good->price.front();
    }
    const auto& records = PurchaseRecords();
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& record) { return record->itemID == good->id; });
    if (found == records.end()) return float(HomeShopRules::DailyPrice(*good, 0));
    const DateTime last = DateTime::FromTicks((*found)->lastPurchaseTime);
    // The test is for a different UTC date, not an older one, so a record dated ahead of the clock
    // is dropped too.
    if (last.Date() != WallClock::Current().GetUtcNow().Date()) {
        Data().RemoveShopPurchase(good->id);
        // Passes a literal 0 because the found record must not be read once it has been removed.
        return float(HomeShopRules::DailyPrice(*good, 0));
    }
    return float(HomeShopRules::DailyPrice(*good, (*found)->purchaseCount));
}

bool HomeShopSystem::BuyWithGold(const ShopCfg* good) {
    if (!good || good->currency != CurrencyType::Gold) return false;
    if (good->price.empty()) {
        // A good without a price is a table error, not a free pack.
        engine::Log::Error(Channel, "shop good " + good->id + " has no price; it is not sold");
        return false;
    }
    // Read before the purchase is recorded, since the record would move the price on to the
    // following entry.
    const float price = GetPrice(good);
    if (!Currency().HasEnoughGems(price)) return false;
    if (good->type != ShopGoodType::CardPack) return false;
    const CardPackCfg* row = ConfigTables::Get<CardPackCfg>(good->contentId);
    if (!row) {
        // Nothing to hand over, so nothing is charged.
        engine::Log::Error(Channel, "shop good " + good->id + " names no card pack row " + good->contentId);
        return false;
    }
    // Granting comes before the charge, so a failed grant returns with the gems and the record
    // untouched.
    if (!GrantCardPack(*row)) return false;
    if (IAnalytics* analytics = IAnalytics::In(GetContext(), "HomeShopBuy")) analytics->HomeShopBuy(good->id);
    Currency().SpendGems(std::int32_t(price));
    Data().RecordShopPurchase(good->id);
    return true;
}

bool HomeShopSystem::GrantCardPack(const CardPackCfg& row) {
    // Looked up at each sale rather than in Init, because the lobby registers the card pack system
    // after this one.
    CardPackSystem* packs = GetContext() ? GetContext()->Get<CardPackSystem>() : nullptr;
    if (!packs) {
        engine::Log::Error(Channel, "no card pack system to hold a bought pack");
        return false;
    }
    const auto pack = packs->RollPack(row);
    // Stored before it is shown: ShowUnpack is handed only the uid, not the pack.
    packs->AddPack(pack);
    packs->ShowUnpack(pack->uid);
    return true;
}

}  // namespace quillfen
