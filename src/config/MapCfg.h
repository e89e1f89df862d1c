// MapCfg: one battle map, read from one line of "Config/MapCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class MapCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "MapCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Int("sceneIndex"), cell::Int("mapParam1"), cell::Int("mapParam2"),
                          cell::Int("boardWidth"), cell::Int("boardHeight"), cell::Int("type"), cell::Int("sortOrder"),
                          cell::Int("mapParam3"), cell::Int("mapParam4"), cell::Text("mapParamText"),
                          cell::Text("name"), cell::Text("desc"), cell::Text("icon"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t sceneIndex = 0;
    std::int32_t mapParam1 = 0;
    std::int32_t mapParam2 = 0;
    std::int32_t boardWidth = 0;
    std::int32_t boardHeight = 0;
    std::int32_t type = 0;
    std::int32_t sortOrder = 0;
    std::int32_t mapParam3 = 0;
    std::int32_t mapParam4 = 0;
    std::string mapParamText;
    std::string name;
    std::string desc;
    std::string icon;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
