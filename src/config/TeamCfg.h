// TeamCfg: one fixed enemy team, read from one line of "Config/TeamCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 2 cells fail the load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class TeamCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TeamCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 2;

    std::vector<std::string> members;  // cell 1: role keys, one enemy per entry

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
