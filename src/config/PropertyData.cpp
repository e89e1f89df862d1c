#include "config/PropertyData.h"

#include "core/ConfigParse.h"

namespace quillfen {

void PropertyData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const auto at = [&](int offset) { return cells[static_cast<std::size_t>(first + offset)]; };
    propertyId = ConfigParse::ParseInt(at(0));
    value = ConfigParse::ParseFloat(at(1));
}

}  // namespace quillfen
