// SkillCfg: one skill: basic attack, active or passive skill, read from one line of "Config/SkillCfg".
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

class SkillCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "SkillCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("icon"), cell::Text("name"), cell::Text("desc"), cell::Text("detail"),
        cell::Text("group"), cell::Text("className"), cell::Int("level"), cell::Float("cooldown"),
        cell::Text("castEffect"), cell::Text("castSound"), cell::Text("hitEffect"), cell::Text("hitSound"),
        cell::Int("damageType"), cell::Text("params"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string icon;
    std::string name;       // text key
    std::string desc;       // text key
    std::string detail;     // text key; \n marks line breaks
    std::string group;      // not read for skills
    std::string className;  // the skill class the factory builds
    std::int32_t level = 0;
    float cooldown = 0.0f;   // seconds; 0 = no cooldown shown
    std::string castEffect;  // "0" = none
    std::string castSound;   // "0" = none
    std::string hitEffect;
    std::string hitSound;         // "0" = none
    std::int32_t damageType = 0;  // a DamageType number 0 to 6
    std::string params;           // the class's parameters separated by ";"

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
