// ShopCfg: one good of the home shop, read from one line of "Config/ShopCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 16 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrencyType.h"
#include "config/ShopGoodType.h"
#include "core/ConfigRow.h"

namespace quillfen {

class ShopCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "ShopCfg";
    static constexpr bool HasKey = true;
    static constexpr int LeastCells = 16;

    std::int32_t sortOrder = 0;   // cell 1
    std::string name;             // cell 2: text key
    std::string desc;             // cell 3
    std::string confirmText;      // cell 4: text key
    std::string spareText1;       // cell 5
    std::string icon;             // cell 6
    std::string spareText2;       // cell 7
    ShopGoodType type{};          // cell 8 (strict)
    CurrencyType currency{};      // cell 9 (strict)
    std::vector<float> price;     // cell 10: prices of the 1st, 2nd ... purchase of one UTC day
    float spareValue = 0.0f;      // cell 11
    std::int32_t spareCount = 0;  // cell 12
    std::string contentId;        // cell 13: CardPackCfg id of a CardPack good
    std::string spareText3;       // cell 14
    std::int32_t count = 0;       // cell 15

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
