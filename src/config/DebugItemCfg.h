// DebugItemCfg: one item of the debug command, read from one line of "Config/DebugItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 3 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class DebugItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DebugItemCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 3;

    std::int32_t kind = 0;  // cell 1: 1 role card, 2 equipment
    std::string itemKey;    // cell 2

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
