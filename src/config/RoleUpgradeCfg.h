// RoleUpgradeCfg: one collectible role, keyed by role key, read from one line of "Config/RoleUpgradeCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class RoleUpgradeCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleUpgradeCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Int("cost"), cell::Bool("ownedAtStart"), cell::Int("maxLevel"),
                          cell::FloatList("radarValues"), cell::Int("sortOrder"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t cost = 0;
    bool ownedAtStart = false;
    std::int32_t maxLevel = 0;  // highest level that can be upgraded; divisor of growth
    std::vector<float> radarValues;
    std::int32_t sortOrder = 0;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
