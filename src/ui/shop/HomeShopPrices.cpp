#include "ui/shop/HomeShopPrices.h"

#include "config/HomeShopRules.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {

HomeShopPrice HomeShopPrice::Of(const ShopCfg& good) {
    HomeShopPrice result;
    HomeShopSystem* shop = LobbySystems::Get<HomeShopSystem>();
    PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    if (!shop) return result;
    const float price = shop->GetPrice(&good);
    result.price = HomeShopRules::WholePrice(price);
    result.affordable = currency && currency->HasEnoughGems(price);
    return result;
}

}  // namespace quillfen
