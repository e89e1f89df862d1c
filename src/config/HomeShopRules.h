// HomeShopRules: the daily price of a home shop good priced in gems. Pure;
// the home shop system decides how many purchases of the good were made on
// the current UTC day (0 without a record or with one of another day).
#pragma once

#include <cstdint>

#include "config/ShopCfg.h"

namespace quillfen {

class HomeShopRules {
public:
    HomeShopRules() = delete;

    // The price entry at min(purchasesToday, entries - 1), as WholePrice
    // reads it. An empty price list gives 0 (logged).
    static std::int32_t DailyPrice(const ShopCfg& good, std::int32_t purchasesToday);

    // A table price in whole units, truncated toward zero and held to the int
    // range: a price past it is the largest one (never free, wrapped or
    // negative); no number at all (NaN) is 0.
    static std::int32_t WholePrice(float price);
};

}  // namespace quillfen
