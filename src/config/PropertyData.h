// PropertyData: a stat modifier: one role property and an amount, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s), which call its Parse on the
// type itself. Unlike the other records it does not derive from ConfigSubRecord: without that base's virtual
// functions it is eight bytes, not sixteen, and the role table's load makes up to three of them a row.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"

namespace quillfen {

class PropertyData {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::Int("propertyId"), cell::Float("value"));
    static constexpr int Width = Columns.size;

    std::int32_t propertyId = 0;  // a PropertyId number
    float value = 0.0f;

    // Here rather than in its own file so that a role row's parse, which reads three
    // of these per line, can inline it.
    void Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
        const ConfigCells<PropertyData> row(cells, first);
        row.Read<"propertyId">(propertyId);
        row.Read<"value">(value);
    }
};

}  // namespace quillfen
