// TraderInfoCfg: one trader, read from one line of "Config/TraderInfoCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 8 cells fail the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/TraderTypes.h"
#include "core/ConfigRow.h"

namespace quillfen {

class TraderInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TraderInfoCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 8;

    TraderTypes type{};                             // cell 1 (strict)
    std::string name;                               // cell 2: text key
    std::string desc;                               // cell 3: text key
    std::vector<std::string> itemIds;               // cell 4: BattleItemCfg ids
    std::vector<float> priceFactorRange;            // cell 5: [min, max] of the price factor
    std::optional<std::vector<std::string>> group;  // cells 6-7: TraderGroupCfg ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
