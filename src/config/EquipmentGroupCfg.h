// EquipmentGroupCfg: one pool of enemy equipment, read from one line of "Config/EquipmentGroupCfg".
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

class EquipmentGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EquipmentGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Int("type"), cell::Int("minStage"), cell::TextList("equipmentIds"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t type = 0;
    std::int32_t minStage = 0;              // first wave the group is used
    std::vector<std::string> equipmentIds;  // EquipmentCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
