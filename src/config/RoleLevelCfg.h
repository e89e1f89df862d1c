// RoleLevelCfg: the upgrade price of one collection level; the row of level L is the L-th line, read from one line of
// "Config/RoleLevelCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; lines with fewer than 3 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class RoleLevelCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleLevelCfg";
    static constexpr bool HasKey = false;
    static constexpr int LeastCells = 3;

    std::int32_t level = 0;         // cell 0: not read: the row's position decides
    std::int32_t upgradeCards = 0;  // cell 1
    std::int32_t upgradeCost = 0;   // cell 2: gems

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
