// BuffCfg: one status buff, read from one line of "Config/BuffCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 13 cells fail the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ObserverData.h"
#include "config/PropertyData.h"
#include "core/ConfigRow.h"

namespace quillfen {

class BuffCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "BuffCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 13;

    std::string icon;                        // cell 1
    std::string name;                        // cell 2
    std::string desc;                        // cell 3
    std::string detail;                      // cell 4
    std::string group;                       // cell 5: adding a buff replaces the first buff of the same group
    std::string className;                   // cell 6: the buff class the factory builds
    float duration = 0.0f;                   // cell 7: seconds; 0 or below never expires
    std::string spawnEffect;                 // cell 8: empty or "0" = none
    std::int32_t effectPointIndex = 0;       // cell 9
    std::string attachedEffect;              // cell 10: empty or "0" = none
    std::int32_t damageType = 0;             // cell 11: a DamageType number 0 to 6
    std::int32_t level = 0;                  // cell 12
    std::optional<PropertyData> properties;  // cells 13-14: the buff's own modifier
    std::optional<ObserverData> observer;    // cells 15-20: settings of the observer buffs

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
