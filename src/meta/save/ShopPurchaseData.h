// One home-shop good the player bought: when last (universal time ticks) and how
// often. Items of PlayerData.shopPurchaseData; the profile converts them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class ShopPurchaseData {
public:
    static constexpr std::string_view ClassName = "ShopPurchaseData";
    std::optional<std::string> itemID;
    std::int64_t lastPurchaseTime = 0;  // ticks of the universal time
    std::int32_t purchaseCount = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("itemID", self.itemID);
        v.Value("lastPurchaseTime", self.lastPurchaseTime);
        v.Value("purchaseCount", self.purchaseCount);
    }

    bool operator==(const ShopPurchaseData&) const = default;
};

}  // namespace quillfen
