// One unopened card pack in memory: a uid from the clock at its making, its
// CardPackCfg id and the role ids dealt into it. Held in PlayerProfile.cardPackRecords;
// the card pack system and the home shop make them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/save/CardPackData.h"

namespace quillfen {

class CardPackRecord {
public:
    CardPackRecord() = default;
    explicit CardPackRecord(const CardPackData& data);
    CardPackData ToData() const;
    // The clock's tick count now; two packs made within one tick share it.
    std::int64_t uid = CardPackData().uid;
    std::string cardPackID;
    std::vector<std::string> packItems;

    bool operator==(const CardPackRecord&) const = default;
};

}  // namespace quillfen
