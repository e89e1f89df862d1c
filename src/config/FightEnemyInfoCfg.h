// FightEnemyInfoCfg: one enemy role with its groups (read only as the whole list), read from one line of
// "Config/FightEnemyInfoCfg". Owned by ConfigTables, which loads the table on first use and hands the same row to every
// reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class FightEnemyInfoCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FightEnemyInfoCfg";
    static constexpr bool HasKey = false;
    static constexpr auto Columns = ConfigColumns::Of(cell::Text("className"), cell::Int("cost"), cell::Bool("flag"),
                                                      cell::Int("minWave"), cell::TextList("group"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string className;  // role key of the enemy
    std::int32_t cost = 0;
    bool flag = false;
    std::int32_t minWave = 0;
    std::vector<std::string> group;  // group ids; empty entries are ignored

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
