// FateCfg: one fate (team synergy) with up to three steps, read from one line of "Config/FateCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/FateEffectData.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class FateCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "FateCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("icon"), cell::Text("name"), cell::Text("desc"),
                          cell::Text("detail"), cell::Text("group"), cell::Text("className"), cell::LineMayEndHere(),
                          cell::Records<FateEffectData, 3>("effects"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string icon;
    std::string name;    // text key
    std::string desc;    // text key
    std::string detail;  // text key
    std::string group;
    std::string className;
    std::optional<std::vector<FateEffectData>> effects;  // steps by rising requiredCount

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
