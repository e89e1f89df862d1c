// The purchases of one home-shop item in memory: its ShopCfg id, the tick count
// of the last purchase (UTC) and how many. Held in PlayerProfile.shopPurchaseRecords.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/save/ShopPurchaseData.h"

namespace quillfen {

class ShopPurchaseRecord {
public:
    ShopPurchaseRecord() = default;
    explicit ShopPurchaseRecord(const ShopPurchaseData& data);
    ShopPurchaseData ToData() const;
    std::string itemID;
    std::int64_t lastPurchaseTime = 0;
    std::int32_t purchaseCount = 0;

    bool operator==(const ShopPurchaseRecord&) const = default;
};

}  // namespace quillfen
