// BattleItemEntry: one reward entry (kind, count and, for roles and
// equipment, the id) as the fight rewards, traders, map nodes, dialog results
// and fate rewards hand it to the reward system. A plain value; whoever makes
// it owns it, the reward system only reads it.
//
// Kept here as the least the fates' survive rewards need; the reward system
// owns the type and may take it over as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"

namespace quillfen {

class BattleItemEntry {
public:
    BattleItemType type = BattleItemType::None;
    std::optional<std::string> id;  // absent for the kinds that need none
    std::int32_t count = 0;

    // "type,count" or "type,count,id". Any other number of parts, or a type
    // or count that is not an integer, gives none (logged).
    static std::optional<BattleItemEntry> Parse(std::string_view text);

    friend bool operator==(const BattleItemEntry&, const BattleItemEntry&) = default;
};

}  // namespace quillfen
