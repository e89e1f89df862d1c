// EndlessRwardsCfg: what an endless run pays from a reached wave on, read from one line of "Config/EndlessRwardsCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 8 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class EndlessRwardsCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EndlessRwardsCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 8;

    std::int32_t fromWave = 0;                 // cell 1
    std::vector<std::string> pools;            // cell 2: FightEnemyInfoCfg group ids
    std::int32_t count = 0;                    // cell 3: role cards drawn
    std::int32_t rewardExp = 0;                // cell 4
    std::int32_t rewardGems = 0;               // cell 5
    std::vector<std::int32_t> starThresholds;  // cell 6
    std::vector<float> gemBonuses;             // cell 7

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
