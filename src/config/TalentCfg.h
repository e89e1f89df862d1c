// TalentCfg: one talent of the talent tree, read from one line of "Config/TalentCfg".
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

class TalentCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TalentCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("name"), cell::Text("desc"), cell::Text("detail"), cell::Int("tier"),
        cell::Int("maxLevel"), cell::Float("value"), cell::Float("valuePerLevel"), cell::Text("className"),
        cell::StrictInt("runResource"), cell::Text("buffId"), cell::StrictInt("camp"), cell::Text("icon"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;    // text key
    std::string desc;    // text key
    std::string detail;  // text key of a format with {0}
    std::int32_t tier = 0;
    std::int32_t maxLevel = 0;
    float value = 0.0f;  // value at level 1
    float valuePerLevel = 0.0f;
    std::string className;         // BuffTalent or BattlePropertyTalent
    std::int32_t runResource = 0;  // cell 9 (strict): a RunResource number
    std::string buffId;            // BuffCfg id for BuffTalent
    std::int32_t camp = 0;         // cell 11 (strict): a Camp number: 1 Player, 2 Monster
    std::string icon;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
