// One reward of a run: a fight reward, a trader good, an explore node's reward,
// a dialog result, a fate's survive reward or a new-player reward. Made by its
// source and read, never changed, by the reward system when it grants it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/BattleItemType.h"

namespace quillfen {

struct BattleItemEntry {
    BattleItemType type{};
    std::optional<std::string> id;
    std::int32_t count = 0;
};

}  // namespace quillfen
