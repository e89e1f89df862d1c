// CurrencyType: a currency; Gold is the player's gems, GameGold the run's coins. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ShopCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class CurrencyType : std::int32_t {
    Gem = 0,
    Cash = 1,
    Gold = 2,
    GameGold = 3,
};

}  // namespace quillfen
