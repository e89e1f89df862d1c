// ItemGoodType: the kind of an ItemCfg row (read by nothing). Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ItemCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ItemGoodType : std::int32_t {
    HeroSkin = 0,
    SceneSkin = 1,
    Coin = 2,
    Gem = 3,
};

}  // namespace quillfen
