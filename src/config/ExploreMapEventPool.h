// ExploreMapEventPool: one event pool of a chapter's map, a record of cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ExploreEventTypes.h"
#include "core/ConfigColumns.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class ExploreMapEventPool : public ConfigSubRecord {
public:
    static constexpr auto Columns =
        ConfigColumns::Of(cell::StrictInt("kind"), cell::Int("weight"), cell::TextList("eventGroupIds"));
    static constexpr int Width = Columns.size;

    ExploreEventTypes kind{};  // first + 0 (strict)
    std::int32_t weight = 0;
    std::vector<std::string> eventGroupIds;  // DialogGroupCfg or TraderGroupCfg ids

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
