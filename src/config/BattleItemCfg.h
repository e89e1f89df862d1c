// BattleItemCfg: one item a trader sells, read from one line of "Config/BattleItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 9 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"
#include "core/ConfigRow.h"

namespace quillfen {

class BattleItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "BattleItemCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 9;

    BattleItemType type{};   // cell 1 (strict)
    std::string name;        // cell 2
    std::string desc;        // cell 3
    std::string icon;        // cell 4
    std::int32_t cost = 0;   // cell 5
    std::string refId;       // cell 6: RoleCfg id for Role, EquipmentCfg id for Equipment
    std::int32_t count = 0;  // cell 7
    std::int32_t price = 0;  // cell 8: base price in coins

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
