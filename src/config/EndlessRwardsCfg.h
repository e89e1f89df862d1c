// EndlessRwardsCfg: what an endless run pays from a reached wave on, read from one line of "Config/EndlessRwardsCfg".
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

class EndlessRwardsCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EndlessRwardsCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Int("fromWave"), cell::TextList("pools"), cell::Int("count"), cell::Int("rewardExp"),
        cell::Int("rewardGems"), cell::IntList("starThresholds"), cell::FloatList("gemBonuses"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t fromWave = 0;
    std::vector<std::string> pools;  // FightEnemyInfoCfg group ids
    std::int32_t count = 0;          // role cards drawn
    std::int32_t rewardExp = 0;
    std::int32_t rewardGems = 0;
    std::vector<std::int32_t> starThresholds;
    std::vector<float> gemBonuses;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
