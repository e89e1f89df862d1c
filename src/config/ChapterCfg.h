// ChapterCfg: one explore chapter, read from one line of "Config/ChapterCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 27 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ExploreMapEventPool.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ChapterCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ChapterCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 27;

    std::string name;                                       // cell 1: text key
    std::string desc;                                       // cell 2
    std::string image;                                      // cell 3
    std::string mapId;                                      // cell 4: MapCfg id
    std::int32_t layerCount = 0;                            // cell 5
    std::int32_t laneCount = 0;                             // cell 6
    std::int32_t minMerges = 0;                             // cell 7
    std::int32_t maxMerges = 0;                             // cell 8
    std::int32_t minMergeLength = 0;                        // cell 9
    std::int32_t maxMergeLength = 0;                        // cell 10
    std::int32_t openingLayer = 0;                          // cell 11
    std::int32_t startCoins = 0;                            // cell 12
    std::int32_t incomeBonus = 0;                           // cell 13
    float interestBonus = 0.0f;                             // cell 14
    std::int32_t minHiddenNodes = 0;                        // cell 15
    std::int32_t maxHiddenNodes = 0;                        // cell 16
    std::optional<std::vector<ExploreMapEventPool>> pools;  // cells 17-25: event pools of the map's nodes
    std::string waveCfgId;                                  // cell 26: WaveCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
