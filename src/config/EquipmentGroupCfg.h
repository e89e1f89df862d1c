// EquipmentGroupCfg: one pool of enemy equipment, read from one line of "Config/EquipmentGroupCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 4 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class EquipmentGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EquipmentGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 4;

    std::int32_t type = 0;                  // cell 1
    std::int32_t minStage = 0;              // cell 2: first wave the group is used
    std::vector<std::string> equipmentIds;  // cell 3: EquipmentCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
