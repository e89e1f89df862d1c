// WaveCfg: one wave program of enemy waves, read from one line of "Config/WaveCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 22 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigRow.h"

namespace quillfen {

class WaveCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "WaveCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 22;

    std::vector<std::string> teamIds;           // cell 1: TeamCfg ids, parallel to teamWaves
    std::vector<std::int32_t> teamWaves;        // cell 2: waves that bring a fixed team
    std::int32_t levelStartWave = 0;            // cell 3
    std::int32_t levelEndWave = 0;              // cell 4
    std::int32_t baseLevel = 0;                 // cell 5
    float levelPerWave = 0.0f;                  // cell 6
    float baseStatScale = 0.0f;                 // cell 7
    float statScalePerWave = 0.0f;              // cell 8
    std::int32_t statScaleEndWave = 0;          // cell 9
    std::int32_t lateStatScaleStartWave = 0;    // cell 10
    float lateStatScalePerWave = 0.0f;          // cell 11
    std::int32_t equipStartWave = 0;            // cell 12
    std::int32_t equipEndWave = 0;              // cell 13
    std::int32_t equipPerWave = 0;              // cell 14
    std::vector<std::string> equipGroupIds;     // cell 15: EquipmentGroupCfg ids
    std::vector<std::int32_t> fightGroupWaves;  // cell 16: thresholds parallel to fightGroupIds
    std::vector<std::string> fightGroupIds;     // cell 17: FightGroupCfg ids
    std::int32_t baseEnemyCount = 0;            // cell 18
    std::int32_t maxEnemyCount = 0;             // cell 19
    float enemyCountFactor = 0.0f;              // cell 20
    float upgradePointsPerWave = 0.0f;          // cell 21

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
