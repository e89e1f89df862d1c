/*
 * Turns a damage type into its row id by using the enum's number as an index, so the names must
 * stay in enum order; 7 lies past the end and gives "7".
 */
#include "battle/role/DamageType.h"

#include <array>
#include <string>

namespace quillfen {

std::string DamageTypeName(DamageType type) {
    static constexpr std::array<std::string_view, 7> names = {"Physical", "Fire",  "Ice",  "Poison",
                                                              "Electric", "Earth", "Magic"};
    const auto index = static_cast<std::int32_t>(type);
    if (index >= 0 && index < static_cast<std::int32_t>(names.size())) return std::string(names[index]);
    return std::to_string(index);
}

}  // namespace quillfen
