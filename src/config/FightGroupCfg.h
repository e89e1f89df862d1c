// FightGroupCfg: one enemy pool and the coin reward of an explore fight, read from one line of "Config/FightGroupCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class FightGroupCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FightGroupCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Int("type"), cell::Float("enemyCountFactor"), cell::Float("upgradePointsPerWave"),
        cell::IntRun<2>("coinRange"), cell::TextList("enemyGroups"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t type = 0;
    float enemyCountFactor = 0.0f;
    float upgradePointsPerWave = 0.0f;
    std::optional<std::vector<std::int32_t>> coinRange;  // [min, max) coins of an explore fight
    std::vector<std::string> enemyGroups;                // FightEnemyInfoCfg group ids

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
