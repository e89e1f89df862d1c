// WaveCfg: one wave program of enemy waves, read from one line of "Config/WaveCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class WaveCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "WaveCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::TextList("teamIds"), cell::IntList("teamWaves"), cell::Int("levelStartWave"),
        cell::Int("levelEndWave"), cell::Int("baseLevel"), cell::Float("levelPerWave"), cell::Float("baseStatScale"),
        cell::Float("statScalePerWave"), cell::Int("statScaleEndWave"), cell::Int("lateStatScaleStartWave"),
        cell::Float("lateStatScalePerWave"), cell::Int("equipStartWave"), cell::Int("equipEndWave"),
        cell::Int("equipPerWave"), cell::TextList("equipGroupIds"), cell::IntList("fightGroupWaves"),
        cell::TextList("fightGroupIds"), cell::Int("baseEnemyCount"), cell::Int("maxEnemyCount"),
        cell::Float("enemyCountFactor"), cell::Float("upgradePointsPerWave"));
    static constexpr int LeastCells = Columns.leastCells;

    std::vector<std::string> teamIds;     // TeamCfg ids, parallel to teamWaves
    std::vector<std::int32_t> teamWaves;  // waves that bring a fixed team
    std::int32_t levelStartWave = 0;
    std::int32_t levelEndWave = 0;
    std::int32_t baseLevel = 0;
    float levelPerWave = 0.0f;
    float baseStatScale = 0.0f;
    float statScalePerWave = 0.0f;
    std::int32_t statScaleEndWave = 0;
    std::int32_t lateStatScaleStartWave = 0;
    float lateStatScalePerWave = 0.0f;
    std::int32_t equipStartWave = 0;
    std::int32_t equipEndWave = 0;
    std::int32_t equipPerWave = 0;
    std::vector<std::string> equipGroupIds;     // EquipmentGroupCfg ids
    std::vector<std::int32_t> fightGroupWaves;  // thresholds parallel to fightGroupIds
    std::vector<std::string> fightGroupIds;     // FightGroupCfg ids
    std::int32_t baseEnemyCount = 0;
    std::int32_t maxEnemyCount = 0;
    float enemyCountFactor = 0.0f;
    float upgradePointsPerWave = 0.0f;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
