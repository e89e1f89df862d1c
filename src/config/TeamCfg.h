// TeamCfg: one fixed enemy team, read from one line of "Config/TeamCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class TeamCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TeamCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("id"), cell::TextList("members"));
    static constexpr int LeastCells = Columns.leastCells;

    std::vector<std::string> members;  // role keys, one enemy per entry

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
