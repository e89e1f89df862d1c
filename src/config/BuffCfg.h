// BuffCfg: one status buff, read from one line of "Config/BuffCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ObserverData.h"
#include "config/PropertyData.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class BuffCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "BuffCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("icon"), cell::Text("name"), cell::Text("desc"), cell::Text("detail"),
        cell::Text("group"), cell::Text("className"), cell::Float("duration"), cell::Text("spawnEffect"),
        cell::Int("effectPointIndex"), cell::Text("attachedEffect"), cell::Int("damageType"), cell::Int("level"),
        cell::LineMayEndHere(), cell::Record<PropertyData>("properties"), cell::Record<ObserverData>("observer"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string icon;
    std::string name;
    std::string desc;
    std::string detail;
    std::string group;        // adding a buff replaces the first buff of the same group
    std::string className;    // the buff class the factory builds
    float duration = 0.0f;    // seconds; 0 or below never expires
    std::string spawnEffect;  // empty or "0" = none
    std::int32_t effectPointIndex = 0;
    std::string attachedEffect;   // empty or "0" = none
    std::int32_t damageType = 0;  // a DamageType number 0 to 6
    std::int32_t level = 0;
    std::optional<PropertyData> properties;  // the buff's own modifier
    std::optional<ObserverData> observer;    // settings of the observer buffs

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
