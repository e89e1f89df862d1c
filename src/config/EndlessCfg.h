// EndlessCfg: one endless set-up, read from one line of "Config/EndlessCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 3 cells fail the load.
#pragma once

#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class EndlessCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EndlessCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 3;

    std::string mapCfgId;   // cell 1: MapCfg id
    std::string waveCfgId;  // cell 2: WaveCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
