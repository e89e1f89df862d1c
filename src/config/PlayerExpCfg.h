// PlayerExpCfg: one account level and the experience at which it ends, read from one line of "Config/PlayerExpCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 2 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class PlayerExpCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "PlayerExpCfg";
    static constexpr bool HasKey = false;
    static constexpr int LeastCells = 2;

    std::int32_t level = 0;  // cell 0
    std::int32_t exp = 0;    // cell 1

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
