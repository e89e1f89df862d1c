// EquipmentCfg: one piece of equipment at one level, read from one line of "Config/EquipmentCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 17 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PropertyData.h"
#include "core/ConfigRow.h"

namespace quillfen {

class EquipmentCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EquipmentCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 17;

    std::int32_t type = 0;          // cell 1
    std::string name;               // cell 2: text key
    std::string desc;               // cell 3: text key
    std::string icon;               // cell 4
    std::int32_t level = 0;         // cell 5
    std::string className;          // cell 6
    std::string upgradeId;          // cell 7: row two equal pieces combine into; empty or blank: never combines
    std::string skillId;            // cell 8
    std::int32_t price = 0;         // cell 9: not read; the shop uses shopPrice
    std::int32_t sortOrder = 0;     // cell 10: bag order, descending
    bool inShop = false;            // cell 11
    std::int32_t shopPrice = 0;     // cell 12
    std::int32_t sellPrice = 0;     // cell 13
    std::int32_t shopMinLevel = 0;  // cell 14
    float shopWeight = 0.0f;        // cell 15
    std::string effectText;         // cell 16: text key
    std::optional<std::vector<PropertyData>> properties;  // cells 17-22: modifiers while worn

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
