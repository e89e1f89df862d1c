// PropertyData: a stat modifier: one role property and an amount, a record of 2 cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/ConfigSubRecord.h"

namespace quillfen {

class PropertyData : public ConfigSubRecord {
public:
    static constexpr int Width = 2;

    std::int32_t propertyId = 0;  // first + 0: a PropertyId number
    float value = 0.0f;           // first + 1

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
