// TraderTypes: the kind of a trader, shown on the explore map. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the TraderInfoCfg layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class TraderTypes : std::int32_t {
    Item = 0,
    Equip = 1,
    // A trader whose goods are roles: neither the item nor the equipment trader's name says what it sells.
    Role = 2,
};

}  // namespace quillfen
