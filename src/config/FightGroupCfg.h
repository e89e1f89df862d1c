// FightGroupCfg: one enemy pool and the coin reward of an explore fight, read from one line of "Config/FightGroupCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 7 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class FightGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FightGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 7;

    std::int32_t type = 0;                               // cell 1
    float enemyCountFactor = 0.0f;                       // cell 2
    float upgradePointsPerWave = 0.0f;                   // cell 3
    std::optional<std::vector<std::int32_t>> coinRange;  // cells 4-5: [min, max) coins of an explore fight
    std::vector<std::string> enemyGroups;                // cell 6: FightEnemyInfoCfg group ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
