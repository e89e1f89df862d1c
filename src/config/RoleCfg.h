// RoleCfg: one role at one star level, read from one line of "Config/RoleCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 36 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PropertyData.h"
#include "core/ConfigRow.h"

namespace quillfen {

class RoleCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 36;

    std::string upgradeId;  // cell 1: id of the next star's row; empty or unknown: the highest star
    std::string icon;       // cell 2: sprite path "atlas/sprite"
    std::string name;       // cell 3: text key
    std::string desc;       // cell 4: text key, not shown
    std::string className;  // cell 5: the role key shared by all star rows; id of its RoleUpgradeCfg row
    std::optional<std::vector<PropertyData>>
        properties;               // cells 6-11: growth per collection level; absent when all six cells are blank
    float uiModelScale = 0.0f;    // cell 12
    float modelScale = 0.0f;      // cell 13
    std::int32_t cost = 0;        // cell 14: cost tier 1 to 5, also the shop price in coins
    std::int32_t level = 0;       // cell 15: star level of this row
    std::string model;            // cell 16: resource path of the model
    float attackRange = 0.0f;     // cell 17
    float attackSpeed = 0.0f;     // cell 18: seconds between basic attacks
    float moveSpeed = 0.0f;       // cell 19
    float warnRange = 0.0f;       // cell 20
    std::int32_t health = 0;      // cell 21
    std::int32_t attack = 0;      // cell 22
    std::int32_t armor = 0;       // cell 23
    std::int32_t magicDef = 0;    // cell 24
    std::int32_t spareStat = 0;   // cell 25
    float critical = 0.0f;        // cell 26: percent
    float criticalDamage = 0.0f;  // cell 27: fraction
    float powerReg = 0.0f;        // cell 28
    float dodge = 0.0f;           // cell 29: percent
    bool canBlink = false;        // cell 30
    std::string attackSkillId;    // cell 31: SkillCfg id of the basic attack
    std::string activeSkillId;    // cell 32: SkillCfg id of the active skill; "0" = none
    std::optional<std::vector<std::string>> fateIds;  // cells 33-35: FateCfg ids, trailing empty cells dropped

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
