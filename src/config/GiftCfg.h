// GiftCfg: a gift row (no reader), read from one line of "Config/GiftCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class GiftCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "GiftCfg";
    static constexpr bool HasKey = true;
    static constexpr auto Columns = ConfigColumns::Of(
        cell::Text("id"), cell::Text("name"), cell::Text("desc"), cell::Text("icon"), cell::TextList("itemIds"),
        cell::IntList("itemCounts"), cell::Int("spareInt1"), cell::Int("spareInt2"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;
    std::string desc;
    std::string icon;
    std::vector<std::string> itemIds;
    std::vector<std::int32_t> itemCounts;
    std::int32_t spareInt1 = 0;
    std::int32_t spareInt2 = 0;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
