// BattleItemCfg: one item a trader sells, read from one line of "Config/BattleItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class BattleItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "BattleItemCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::StrictInt("type"), cell::Text("name"),
                                                      cell::Text("desc"), cell::Text("icon"), cell::Int("cost"),
                                                      cell::Text("refId"), cell::Int("count"), cell::Int("price"));
    static constexpr int LeastCells = Columns.leastCells;

    BattleItemType type{};  // cell 1 (strict)
    std::string name;
    std::string desc;
    std::string icon;
    std::int32_t cost = 0;
    std::string refId;  // RoleCfg id for Role, EquipmentCfg id for Equipment
    std::int32_t count = 0;
    std::int32_t price = 0;  // base price in coins

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
