/*
 * Spells a cell's full name from its column entry: the second cell of a run "group" gives
 * "group[1]".
 */
#include "core/ConfigColumns.h"

namespace quillfen {

std::string ConfigColumns::NameOf(std::span<const ConfigColumn> columns, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= columns.size()) return {};
    const ConfigColumn& c = columns[static_cast<std::size_t>(column)];
    // ConfigColumns::Names matches this same spelling, so the two must change together.
    std::string name(c.field);
    if (c.place >= 0) name += "[" + std::to_string(c.place) + "]";
    if (!c.member.empty()) name += "." + std::string(c.member);
    return name;
}

}  // namespace quillfen
