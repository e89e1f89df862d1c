// EndlessCfg: one endless set-up, read from one line of "Config/EndlessCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <string>
#include <string_view>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class EndlessCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EndlessCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("mapCfgId"), cell::Text("waveCfgId"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string mapCfgId;   // MapCfg id
    std::string waveCfgId;  // WaveCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
