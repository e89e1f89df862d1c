// CurrencyType: the game's currencies, stored as a 32-bit integer; Gold is the
// player's gems, GameGold the run's coins. Table cells hold the number, and
// any other number loads and is kept as it is. The player's data keeps amounts
// of them; the shop rows price in them; the resource spend dialog picks its
// icon by them.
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
