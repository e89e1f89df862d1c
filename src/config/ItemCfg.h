// ItemCfg: an item row (no reader), read from one line of "Config/ItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 6 cells fail the load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ItemGoodType.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ItemCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 6;

    std::string name;                 // cell 1
    std::string icon;                 // cell 2
    std::string detail;               // cell 3
    ItemGoodType type{};              // cell 4 (strict)
    std::vector<std::string> idList;  // cell 5

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
