// TextCfg: one text key with its four translations, read from one line of "Config/TextCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class TextCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TextCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::Text("cn"), cell::Text("en"),
                                                      cell::Text("russian"), cell::Text("vietnamese"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string cn;
    std::string en;
    std::string russian;
    std::string vietnamese;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
