// GiftCfg: a gift row (no reader), read from one line of "Config/GiftCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 8 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class GiftCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "GiftCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 8;

    std::string name;                      // cell 1
    std::string desc;                      // cell 2
    std::string icon;                      // cell 3
    std::vector<std::string> itemIds;      // cell 4
    std::vector<std::int32_t> itemCounts;  // cell 5
    std::int32_t spareInt1 = 0;            // cell 6
    std::int32_t spareInt2 = 0;            // cell 7

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
