// SkillCfg: one skill: basic attack, active or passive skill, read from one line of "Config/SkillCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 15 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class SkillCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "SkillCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 15;

    std::string icon;             // cell 1
    std::string name;             // cell 2: text key
    std::string desc;             // cell 3: text key
    std::string detail;           // cell 4: text key; \n marks line breaks
    std::string group;            // cell 5: not read for skills
    std::string className;        // cell 6: the skill class the factory builds
    std::int32_t level = 0;       // cell 7
    float cooldown = 0.0f;        // cell 8: seconds; 0 = no cooldown shown
    std::string castEffect;       // cell 9: "0" = none
    std::string castSound;        // cell 10: "0" = none
    std::string hitEffect;        // cell 11
    std::string hitSound;         // cell 12: "0" = none
    std::int32_t damageType = 0;  // cell 13: a DamageType number 0 to 6
    std::string params;           // cell 14: the class's parameters separated by ";"

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
