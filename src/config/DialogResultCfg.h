// DialogResultCfg: one dialog option and its result, read from one line of "Config/DialogResultCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 6 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/DialogResTypes.h"
#include "core/ConfigRow.h"

namespace quillfen {

class DialogResultCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogResultCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 6;

    DialogResTypes type{};                // cell 1 (strict)
    std::string desc;                     // cell 2: text key
    std::string optionText;               // cell 3: text key
    std::vector<std::int32_t> intParams;  // cell 4
    std::vector<std::string> idParams;    // cell 5

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
