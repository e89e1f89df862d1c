// The game's currencies, stored as a 32-bit integer. The player's data keeps
// amounts of them; the resource spend dialog picks its icon by them.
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
