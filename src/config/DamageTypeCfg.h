// DamageTypeCfg: one damage type, keyed by the DamageType name, read from one line of "Config/DamageTypeCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 9 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConfigRow.h"

namespace quillfen {

class DamageTypeCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DamageTypeCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 9;

    std::string name;                  // cell 1
    std::string desc;                  // cell 2
    std::int32_t bonusProperty = 0;    // cell 3: PropertyId of the attacker that raises the damage
    std::int32_t defenceProperty = 0;  // cell 4: PropertyId of the target that defends
    float defenceConstant = 0.0f;      // cell 5: K of the defence formula, above 0
    std::string hitBuffId;             // cell 6: BuffCfg id given on a surviving hit; empty or "0" = none
    float extraValue1 = 0.0f;          // cell 7
    float extraValue2 = 0.0f;          // cell 8

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
