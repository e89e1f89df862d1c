// DamageType: the kind of a hit. The name of a value is the id of its
// DamageTypeCfg row, which gives the attacker's bonus property, the target's
// defence property, the defence constant and the on-hit buff.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillfen {

enum class DamageType : std::int32_t {
    Physical = 0,
    Fire = 1,
    Ice = 2,
    Poison = 3,
    Electric = 4,
    Earth = 5,
    Magic = 6,
};

// "Physical" ... "Magic"; a number outside the enum gives its digits, which
// name no row, so the lookup reports it like any missing row.
std::string DamageTypeName(DamageType type);

}  // namespace quillfen
