#include "ui/shop/HomeShopPrices.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"

namespace quillfen {
namespace {

// A table price is any float: whole units, held to the int range (a price past it shows the largest
// one, never a wrapped or negative figure); no number at all shows 0.
int SaturatedPrice(float price) {
    if (std::isnan(price)) return 0;
    const float whole = std::trunc(price);
    if (whole >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(whole);
}

}  // namespace

HomeShopPrice HomeShopPrice::Of(const ShopCfg& good) {
    HomeShopPrice result;
    HomeShopSystem* shop = LobbySystems::Get<HomeShopSystem>();
    PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>();
    if (!shop) return result;
    const float price = shop->GetPrice(&good);
    result.price = SaturatedPrice(price);
    result.affordable = currency && currency->HasEnoughGems(price);
    return result;
}

}  // namespace quillfen
