// DialogGroupCfg: one dialog group, read from one line of "Config/DialogGroupCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 3 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class DialogGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 3;

    std::int32_t type = 0;      // cell 1
    std::int32_t minStage = 0;  // cell 2: least map depth; 0 or less allows every depth

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
