/*
 * Reads a property number at `first` and its amount from the cell after it.
 */
#include "config/PropertyData.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void PropertyData::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<PropertyData> row(cells, first);
    row.Read<"propertyId">(propertyId);
    row.Read<"value">(value);
}

}  // namespace quillfen
