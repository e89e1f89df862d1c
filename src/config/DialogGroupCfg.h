// DialogGroupCfg: one dialog group, read from one line of "Config/DialogGroupCfg".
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

class DialogGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Int("type"), cell::Int("minStage"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t type = 0;
    std::int32_t minStage = 0;  // least map depth; 0 or less allows every depth

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
