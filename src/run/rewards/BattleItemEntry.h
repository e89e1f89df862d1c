// BattleItemEntry: one reward of a run (a fight reward, a trader good, an
// explore node's reward, a dialog result, a fate's survive reward): its kind,
// the id it refers to (a RoleCfg or EquipmentCfg id, may be empty) and a count.
// A plain value filled by whoever makes it; BattleRewardSystem only reads it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"

namespace quillfen {

struct BattleItemEntry {
    BattleItemType type = BattleItemType::None;
    std::string id;
    std::int32_t count = 0;

    // "type,count" or "type,count,id". Any other number of parts, or a type or
    // count that is not an integer, is no entry (logged).
    static std::optional<BattleItemEntry> Parse(std::string_view text);

    bool operator==(const BattleItemEntry&) const = default;
};

}  // namespace quillfen
