/*
 * Converts one item's purchases between save data and record, copying time and count unchanged; an
 * absent id becomes empty text, which is then written back.
 */
#include "meta/player/ShopPurchaseRecord.h"

namespace quillfen {

ShopPurchaseRecord::ShopPurchaseRecord(const ShopPurchaseData& data)
    : itemID(data.itemID.value_or("")), lastPurchaseTime(data.lastPurchaseTime), purchaseCount(data.purchaseCount) {}

ShopPurchaseData ShopPurchaseRecord::ToData() const {
    ShopPurchaseData data;
    data.itemID = itemID;
    data.lastPurchaseTime = lastPurchaseTime;
    data.purchaseCount = purchaseCount;
    return data;
}

}  // namespace quillfen
