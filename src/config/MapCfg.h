// MapCfg: one battle map, read from one line of "Config/MapCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 14 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class MapCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "MapCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 14;

    std::int32_t sceneIndex = 0;   // cell 1
    std::int32_t mapParam1 = 0;    // cell 2
    std::int32_t mapParam2 = 0;    // cell 3
    std::int32_t boardWidth = 0;   // cell 4
    std::int32_t boardHeight = 0;  // cell 5
    std::int32_t type = 0;         // cell 6
    std::int32_t sortOrder = 0;    // cell 7
    std::int32_t mapParam3 = 0;    // cell 8
    std::int32_t mapParam4 = 0;    // cell 9
    std::string mapParamText;      // cell 10
    std::string name;              // cell 11
    std::string desc;              // cell 12
    std::string icon;              // cell 13

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
