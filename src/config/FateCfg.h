// FateCfg: one fate (team synergy) with up to three steps, read from one line of "Config/FateCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 7 cells fail the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/FateEffectData.h"
#include "core/ConfigRow.h"

namespace quillfen {

class FateCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FateCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 7;

    std::string icon;                                    // cell 1
    std::string name;                                    // cell 2: text key
    std::string desc;                                    // cell 3: text key
    std::string detail;                                  // cell 4: text key
    std::string group;                                   // cell 5
    std::string className;                               // cell 6
    std::optional<std::vector<FateEffectData>> effects;  // cells 7-15: steps by rising requiredCount

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
