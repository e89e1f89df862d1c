/*
 * Picks a good's price by the number of purchases made today, then turns the float entry into a
 * whole number that fits 32 bits.
 */
#include "config/HomeShopRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace quillfen {

std::int32_t HomeShopRules::DailyPrice(const ShopCfg& good, std::int32_t purchasesToday) {
    // Without this return, last would be -1 and std::clamp would get a lower bound above its upper
    // one, which is undefined.
    if (good.price.empty()) {
        engine::Log::Warning("Config", std::string("shop good ") + good.id + " has no price");
        return 0;
    }
    const std::int32_t last = static_cast<std::int32_t>(good.price.size()) - 1;
    // With three prices, purchase counts 0, 1, 2 and 7 read entries 0, 1, 2 and 2; a negative
    // count reads entry 0.
    const std::int32_t index = std::clamp(purchasesToday, 0, last);
    return WholePrice(good.price[static_cast<std::size_t>(index)]);
}

std::int32_t HomeShopRules::WholePrice(float price) {
    if (std::isnan(price)) return 0;
    const float whole = std::trunc(price);
    // Casting an out-of-range float to int is undefined, so both ends are tested first. 2147483648
    // is a power of two and exact in float, while the int maximum is not. The lower test is strict
    // because -2147483648 itself fits.
    if (whole >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

}  // namespace quillfen
