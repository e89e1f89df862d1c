// RoleLevelCfg: the upgrade price of one collection level; the row of level L is the L-th line, read from one line of
// "Config/RoleLevelCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class RoleLevelCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleLevelCfg";
    static constexpr bool HasKey = false;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Int("level"), cell::Int("upgradeCards"), cell::Int("upgradeCost"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t level = 0;  // not read: the row's position decides
    std::int32_t upgradeCards = 0;
    std::int32_t upgradeCost = 0;  // gems

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
