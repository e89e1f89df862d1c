// TextCfg: one text key with its four translations, read from one line of "Config/TextCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 5 cells fail the load.
#pragma once

#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class TextCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TextCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 5;

    std::string cn;          // cell 1
    std::string en;          // cell 2
    std::string russian;     // cell 3
    std::string vietnamese;  // cell 4

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
