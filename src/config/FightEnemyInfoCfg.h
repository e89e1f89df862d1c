// FightEnemyInfoCfg: one enemy role with its groups (read only as the whole list), read from one line of
// "Config/FightEnemyInfoCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; lines with fewer than 5 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class FightEnemyInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FightEnemyInfoCfg";
    static constexpr bool HasKey = false;
    static constexpr int LeastCells = 5;

    std::string className;           // cell 0: role key of the enemy
    std::int32_t cost = 0;           // cell 1
    bool flag = false;               // cell 2
    std::int32_t minWave = 0;        // cell 3
    std::vector<std::string> group;  // cell 4: group ids; empty entries are ignored

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
