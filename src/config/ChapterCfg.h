// ChapterCfg: one explore chapter, read from one line of "Config/ChapterCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ExploreMapEventPool.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ChapterCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ChapterCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("name"), cell::Text("desc"), cell::Text("image"), cell::Text("mapId"),
        cell::Int("layerCount"), cell::Int("laneCount"), cell::Int("minMerges"), cell::Int("maxMerges"),
        cell::Int("minMergeLength"), cell::Int("maxMergeLength"), cell::Int("openingLayer"), cell::Int("startCoins"),
        cell::Int("incomeBonus"), cell::Float("interestBonus"), cell::Int("minHiddenNodes"),
        cell::Int("maxHiddenNodes"), cell::Records<ExploreMapEventPool, 3>("pools"), cell::Text("waveCfgId"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;  // text key
    std::string desc;
    std::string image;
    std::string mapId;  // MapCfg id
    std::int32_t layerCount = 0;
    std::int32_t laneCount = 0;
    std::int32_t minMerges = 0;
    std::int32_t maxMerges = 0;
    std::int32_t minMergeLength = 0;
    std::int32_t maxMergeLength = 0;
    std::int32_t openingLayer = 0;
    std::int32_t startCoins = 0;
    std::int32_t incomeBonus = 0;
    float interestBonus = 0.0f;
    std::int32_t minHiddenNodes = 0;
    std::int32_t maxHiddenNodes = 0;
    std::optional<std::vector<ExploreMapEventPool>> pools;  // event pools of the map's nodes
    std::string waveCfgId;                                  // WaveCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
