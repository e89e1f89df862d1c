// EquipmentCfg: one piece of equipment at one level, read from one line of "Config/EquipmentCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/PropertyData.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class EquipmentCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "EquipmentCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Int("type"), cell::Text("name"), cell::Text("desc"), cell::Text("icon"),
        cell::Int("level"), cell::Text("className"), cell::Text("upgradeId"), cell::Text("skillId"), cell::Int("price"),
        cell::Int("sortOrder"), cell::Bool("inShop"), cell::Int("shopPrice"), cell::Int("sellPrice"),
        cell::Int("shopMinLevel"), cell::Float("shopWeight"), cell::Text("effectText"), cell::LineMayEndHere(),
        cell::Records<PropertyData, 3>("properties"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t type = 0;
    std::string name;  // text key
    std::string desc;  // text key
    std::string icon;
    std::int32_t level = 0;
    std::string className;
    std::string upgradeId;  // row two equal pieces combine into; empty or blank: never combines
    std::string skillId;
    std::int32_t price = 0;      // not read; the shop uses shopPrice
    std::int32_t sortOrder = 0;  // bag order, descending
    bool inShop = false;
    std::int32_t shopPrice = 0;
    std::int32_t sellPrice = 0;
    std::int32_t shopMinLevel = 0;
    float shopWeight = 0.0f;
    std::string effectText;                               // text key
    std::optional<std::vector<PropertyData>> properties;  // modifiers while worn

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
