// RoleUpgradeCfg: one collectible role, keyed by role key, read from one line of "Config/RoleUpgradeCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 6 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class RoleUpgradeCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleUpgradeCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 6;

    std::int32_t cost = 0;           // cell 1
    bool ownedAtStart = false;       // cell 2
    std::int32_t maxLevel = 0;       // cell 3: highest level that can be upgraded; divisor of growth
    std::vector<float> radarValues;  // cell 4
    std::int32_t sortOrder = 0;      // cell 5

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
