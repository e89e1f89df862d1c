// PlayerExpCfg: one account level and the experience at which it ends, read from one line of "Config/PlayerExpCfg".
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

class PlayerExpCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "PlayerExpCfg";
    static constexpr bool HasKey = false;
    static constexpr auto Columns = ConfigColumns::Of(cell::Int("level"), cell::Int("exp"));
    static constexpr int LeastCells = Columns.leastCells;

    std::int32_t level = 0;
    std::int32_t exp = 0;

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
