// CardPackCfg: one card pack, read from one line of "Config/CardPackCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 4 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class CardPackCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "CardPackCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 4;

    std::vector<std::string> roleKeys;  // cell 1
    std::int32_t cardCount = 0;         // cell 2
    std::int32_t keepCount = 0;         // cell 3

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
