// BattleItemEntry: one reward of a run: a fight reward, a trader good, an
// explore node's reward, a dialog result, a fate's survive reward or a
// new-player reward. Made by its source and read, never changed, by the reward
// system when it grants it. The id (a RoleCfg or EquipmentCfg id) may be absent.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"

namespace quillfen {

struct BattleItemEntry {
    BattleItemType type{};
    std::optional<std::string> id;
    std::int32_t count = 0;

    // "type,count" or "type,count,id". Any other number of parts, or a type or
    // count that is not an integer, is no entry (logged).
    static std::optional<BattleItemEntry> Parse(std::string_view text);
    // The kind's name, "_", the id and " x" with the count: a coin reward of 12 reads "Coin_ x12".
    // A kind without a name is written as its number.
    std::string ToString() const;

    bool operator==(const BattleItemEntry&) const = default;
};

}  // namespace quillfen
