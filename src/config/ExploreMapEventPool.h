// ExploreMapEventPool: one event pool of a chapter's map, a record of 3 cells embedded in a table row.
// A value member of the row that holds it; made by ConfigParse::ParseRecord(s).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ExploreEventTypes.h"
#include "core/ConfigSubRecord.h"

namespace quillfen {

class ExploreMapEventPool : public ConfigSubRecord {
public:
    static constexpr int Width = 3;

    ExploreEventTypes kind{};                // first + 0 (strict)
    std::int32_t weight = 0;                 // first + 1
    std::vector<std::string> eventGroupIds;  // first + 2: DialogGroupCfg or TraderGroupCfg ids

    void Parse(std::span<const std::string_view> cells, int first, int last) override;
};

}  // namespace quillfen
