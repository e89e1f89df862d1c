// ChapterRewardCondition: one reward condition of a chapter, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ChapterRewardConditionType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class ChapterRewardCondition : public ConfigSubRecord {
public:
    static constexpr auto Columns = ConfigColumns::Of(cell::StrictInt("conditionType"), cell::IntList("intParams"));
    static constexpr int Width = Columns.size;

    ChapterRewardConditionType conditionType{};  // first + 0 (strict)
    std::vector<std::int32_t> intParams;

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
