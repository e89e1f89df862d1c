// RoleCfg: one role at one star level, read from one line of "Config/RoleCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load. Its text and list fields
// (ConfigString, ConfigList) view the loaded table's own text and memory, valid
// while the table is loaded; tests and tools assign them like strings and vectors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PropertyData.h"
#include "core/ConfigColumns.h"
#include "core/ConfigList.h"
#include "core/ConfigRow.h"
#include "core/ConfigString.h"

namespace quillfen {

class RoleCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "RoleCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("upgradeId"), cell::Text("icon"), cell::Text("name"), cell::Text("desc"),
        cell::Text("className"), cell::Records<PropertyData, 3>("properties"), cell::Float("uiModelScale"),
        cell::Float("modelScale"), cell::Int("cost"), cell::Int("level"), cell::Text("model"),
        cell::Float("attackRange"), cell::Float("attackSpeed"), cell::Float("moveSpeed"), cell::Float("warnRange"),
        cell::Int("health"), cell::Int("attack"), cell::Int("armor"), cell::Int("magicDef"), cell::Int("spareStat"),
        cell::Float("critical"), cell::Float("criticalDamage"), cell::Float("powerReg"), cell::Float("dodge"),
        cell::Bool("canBlink"), cell::Text("attackSkillId"), cell::Text("activeSkillId"), cell::TextRun<3>("fateIds"));
    static constexpr int LeastCells = Columns.leastCells;

    ConfigString upgradeId;  // id of the next star's row; empty or unknown: the highest star
    ConfigString icon;       // sprite path "atlas/sprite"
    ConfigString name;       // text key
    ConfigString desc;       // text key, not shown
    ConfigString className;  // the role key shared by all star rows; id of its RoleUpgradeCfg row
    std::optional<ConfigList<PropertyData>>
        properties;  // growth per collection level; absent when all six cells are blank
    float uiModelScale = 0.0f;
    float modelScale = 0.0f;
    std::int32_t cost = 0;   // cost tier 1 to 5, also the shop price in coins
    std::int32_t level = 0;  // star level of this row
    ConfigString model;      // resource path of the model
    float attackRange = 0.0f;
    float attackSpeed = 0.0f;  // seconds between basic attacks
    float moveSpeed = 0.0f;
    float warnRange = 0.0f;
    std::int32_t health = 0;
    std::int32_t attack = 0;
    std::int32_t armor = 0;
    std::int32_t magicDef = 0;
    std::int32_t spareStat = 0;
    float critical = 0.0f;        // percent
    float criticalDamage = 0.0f;  // fraction
    float powerReg = 0.0f;
    float dodge = 0.0f;  // percent
    bool canBlink = false;
    ConfigString attackSkillId;                       // SkillCfg id of the basic attack
    ConfigString activeSkillId;                       // SkillCfg id of the active skill; "0" = none
    std::optional<ConfigList<ConfigString>> fateIds;  // FateCfg ids, trailing empty cells dropped

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
