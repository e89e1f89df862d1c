// DebugItemCfg: one item of the debug command, read from one line of "Config/DebugItemCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class DebugItemCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DebugItemCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Int("kind"), cell::Text("itemKey"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t kind = 0;  // 1 role card, 2 equipment
    std::string itemKey;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
