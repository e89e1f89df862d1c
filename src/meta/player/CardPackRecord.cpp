/*
 * Converts a card pack between saved and in-memory form, reading absent fields as empty.
 */
#include "meta/player/CardPackRecord.h"

namespace quillfen {

CardPackRecord::CardPackRecord(const CardPackData& data)
    : uid(data.uid),
      cardPackID(data.cardPackID.value_or("")),
      packItems(data.packItems.value_or(std::vector<std::string>{})) {}

// Sets both optional fields even when empty, so they no longer count as absent.
CardPackData CardPackRecord::ToData() const {
    CardPackData data;
    data.uid = uid;
    data.cardPackID = cardPackID;
    data.packItems = packItems;
    return data;
}

}  // namespace quillfen
