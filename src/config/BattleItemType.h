// BattleItemType: the kind of a trader item, reward entry or new-player reward. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the BattleItemCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class BattleItemType : std::int32_t {
    None = 0,
    Coin = 1,
    HP = 2,
    BaseIncome = 3,
    Interest = 4,
    Exp = 5,
    Role = 11,
    Equipment = 12,
};

}  // namespace quillfen
