// PropertyData: a stat modifier: one role property and an amount, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class PropertyData : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::Int("propertyId"), cell::Float("value"));
    static constexpr int Width = Columns.size;

    std::int32_t propertyId = 0;  // a PropertyId number
    float value = 0.0f;

    // Here rather than in its own file so that a role row's parse, which reads three
    // of these per line, can inline it.
    void Parse(std::span<const std::string_view> cells, int first, int /*last*/) override {
        const ConfigCells<PropertyData> row(cells, first);
        row.Read<"propertyId">(propertyId);
        row.Read<"value">(value);
    }
};

}  // namespace quillfen
