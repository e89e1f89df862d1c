// TraderInfoCfg: one trader, read from one line of "Config/TraderInfoCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TraderTypes.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class TraderInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TraderInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::StrictInt("type"), cell::Text("name"), cell::Text("desc"),
                          cell::TextList("itemIds"), cell::FloatList("priceFactorRange"), cell::TextRun<2>("group"));
    static constexpr int LeastCells = Columns.leastCells;

    TraderTypes type{};                             // cell 1 (strict)
    std::string name;                               // text key
    std::string desc;                               // text key
    std::vector<std::string> itemIds;               // BattleItemCfg ids
    std::vector<float> priceFactorRange;            // [min, max] of the price factor
    std::optional<std::vector<std::string>> group;  // TraderGroupCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
