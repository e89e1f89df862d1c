// TalentCfg: one talent of the talent tree, read from one line of "Config/TalentCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 13 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class TalentCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TalentCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 13;

    std::string name;              // cell 1: text key
    std::string desc;              // cell 2: text key
    std::string detail;            // cell 3: text key of a format with {0}
    std::int32_t tier = 0;         // cell 4
    std::int32_t maxLevel = 0;     // cell 5
    float value = 0.0f;            // cell 6: value at level 1
    float valuePerLevel = 0.0f;    // cell 7
    std::string className;         // cell 8: BuffTalent or BattlePropertyTalent
    std::int32_t runResource = 0;  // cell 9 (strict): a RunResource number
    std::string buffId;            // cell 10: BuffCfg id for BuffTalent
    std::int32_t camp = 0;         // cell 11 (strict): a Camp number: 1 Player, 2 Monster
    std::string icon;              // cell 12

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
