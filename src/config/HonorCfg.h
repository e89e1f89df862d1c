// HonorCfg: one honor of an explore run, read from one line of "Config/HonorCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/HonorType.h"
#include "config/RewardType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class HonorCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "HonorCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("name"), cell::Text("desc"), cell::Int("honorType"),
                          cell::IntList("effectValues"), cell::TextList("effectIds"), cell::Int("rewardType"),
                          cell::IntList("rewardValues"), cell::TextList("rewardIds"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;
    std::string desc;  // shown as written, not a text key
    HonorType honorType{};
    std::vector<std::int32_t> effectValues;
    std::vector<std::string> effectIds;
    RewardType rewardType{};
    std::vector<std::int32_t> rewardValues;
    std::vector<std::string> rewardIds;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
