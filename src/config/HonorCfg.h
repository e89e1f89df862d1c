// HonorCfg: one honor of an explore run, read from one line of "Config/HonorCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 9 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/HonorType.h"
#include "config/RewardType.h"
#include "core/ConfigRow.h"

namespace quillfen {

class HonorCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "HonorCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 9;

    std::string name;                        // cell 1
    std::string desc;                        // cell 2: shown as written, not a text key
    HonorType honorType{};                   // cell 3
    std::vector<std::int32_t> effectValues;  // cell 4
    std::vector<std::string> effectIds;      // cell 5
    RewardType rewardType{};                 // cell 6
    std::vector<std::int32_t> rewardValues;  // cell 7
    std::vector<std::string> rewardIds;      // cell 8

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
