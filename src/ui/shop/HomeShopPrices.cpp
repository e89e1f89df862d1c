/*
 * Works out a good's displayed price afresh on each call, so callers must ask again after a
 * change.
 */
#include "ui/shop/HomeShopPrices.h"

#include <cstdio>

#include "config/HomeShopRules.h"
#include "config/ShopCfg.h"
#include "core/Localization.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/shop/ShopText.h"

namespace quillfen {

HomeShopPrice HomeShopPrice::Of(const ShopCfg& good) {
    HomeShopPrice result;
    HomeShopSystem* shop = LobbySystems::Get<HomeShopSystem>();
    PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    if (!shop) return result;
    const float price = shop->GetPrice(&good);
    result.price = HomeShopRules::WholePrice(price);
    // Tests the price as the shop system returned it, not the whole number that is displayed.
    result.affordable = currency && currency->HasEnoughGems(price);
    return result;
}

std::string HomeShopPrice::MoneyText(const ShopCfg& good) {
    // An empty price list counts as 0 and gives "0.00"; otherwise the first entry is used, and the
    // localized text adds what surrounds the number.
    const float price = good.price.empty() ? 0.0f : good.price.front();
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(price));
    return ShopText::Format(Localization::GetText(MoneyPriceKey), {buffer});
}

}  // namespace quillfen
