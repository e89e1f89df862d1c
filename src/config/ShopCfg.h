// ShopCfg: one good of the home shop, read from one line of "Config/ShopCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ShopGoodType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"
#include "core/CurrencyType.h"

namespace quillfen {

class ShopCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ShopCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Int("sortOrder"), cell::Text("name"), cell::Text("desc"), cell::Text("confirmText"),
        cell::Text("spareText1"), cell::Text("icon"), cell::Text("spareText2"), cell::StrictInt("type"),
        cell::StrictInt("currency"), cell::FloatList("price"), cell::Float("spareValue"), cell::Int("spareCount"),
        cell::Text("contentId"), cell::Text("spareText3"), cell::Int("count"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t sortOrder = 0;
    std::string name;  // text key
    std::string desc;
    std::string confirmText;  // text key
    std::string spareText1;
    std::string icon;
    std::string spareText2;
    ShopGoodType type{};       // cell 8 (strict)
    CurrencyType currency{};   // cell 9 (strict)
    std::vector<float> price;  // prices of the 1st, 2nd ... purchase of one UTC day
    float spareValue = 0.0f;
    std::int32_t spareCount = 0;
    std::string contentId;  // CardPackCfg id of a CardPack good
    std::string spareText3;
    std::int32_t count = 0;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
