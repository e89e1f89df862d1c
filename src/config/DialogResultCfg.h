// DialogResultCfg: one dialog option and its result, read from one line of "Config/DialogResultCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/DialogResTypes.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class DialogResultCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DialogResultCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::StrictInt("type"), cell::Text("desc"), cell::Text("optionText"),
                          cell::IntList("intParams"), cell::TextList("idParams"));
    static constexpr int LeastCells = Columns.leastCells;

    DialogResTypes type{};   // cell 1 (strict)
    std::string desc;        // text key
    std::string optionText;  // text key
    std::vector<std::int32_t> intParams;
    std::vector<std::string> idParams;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
