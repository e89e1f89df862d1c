// ShopGoodType: the kind of a home shop good. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ShopCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ShopGoodType : std::int32_t {
    CardPack = 0,
    Specific = 1,
    GemPack = 2,
    Stamina = 3,
    CoinPack = 4,
    Gift = 5,
};

}  // namespace quillfen
