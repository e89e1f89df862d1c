#include "config/HomeShopRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace quillfen {

std::int32_t HomeShopRules::DailyPrice(const ShopCfg& good, std::int32_t purchasesToday) {
    if (good.price.empty()) {
        engine::Log::Warning("Config", std::string("shop good ") + good.id + " has no price");
        return 0;
    }
    const std::int32_t last = static_cast<std::int32_t>(good.price.size()) - 1;
    const std::int32_t index = std::clamp(purchasesToday, 0, last);
    const float entry = std::trunc(good.price[static_cast<std::size_t>(index)]);
    if (!(entry > -2147483648.0f && entry < 2147483648.0f)) {
        return 0;  // NaN or out of the int range
    }
    return static_cast<std::int32_t>(entry);
}

}  // namespace quillfen
