// ItemCfg: an item row (no reader), read from one line of "Config/ItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ItemGoodType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ItemCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("name"), cell::Text("icon"), cell::Text("detail"),
                          cell::StrictInt("type"), cell::TextList("idList"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;
    std::string icon;
    std::string detail;
    ItemGoodType type{};  // cell 4 (strict)
    std::vector<std::string> idList;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
