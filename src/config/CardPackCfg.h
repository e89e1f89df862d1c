// CardPackCfg: one card pack, read from one line of "Config/CardPackCfg".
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

class CardPackCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "CardPackCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::TextList("roleKeys"), cell::Int("cardCount"), cell::Int("keepCount"));
    static constexpr int LeastCells = Columns.leastCells;

    std::vector<std::string> roleKeys;
    std::int32_t cardCount = 0;
    std::int32_t keepCount = 0;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
