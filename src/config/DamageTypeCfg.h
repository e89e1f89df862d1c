// DamageTypeCfg: one damage type, keyed by the DamageType name, read from one line of "Config/DamageTypeCfg".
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

class DamageTypeCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "DamageTypeCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("id"), cell::Text("name"), cell::Text("desc"), cell::Int("bonusProperty"),
                          cell::Int("defenceProperty"), cell::Float("defenceConstant"), cell::Text("hitBuffId"),
                          cell::Float("extraValue1"), cell::Float("extraValue2"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;
    std::string desc;
    std::int32_t bonusProperty = 0;    // PropertyId of the attacker that raises the damage
    std::int32_t defenceProperty = 0;  // PropertyId of the target that defends
    float defenceConstant = 0.0f;      // K of the defence formula, above 0
    std::string hitBuffId;             // BuffCfg id given on a surviving hit; empty or "0" = none
    float extraValue1 = 0.0f;
    float extraValue2 = 0.0f;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
