// NewerRewardCfg: one new-player reward (read only as the whole list), read from one line of "Config/NewerRewardCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; a line shorter than its
// columns ask (Columns.leastCells) fails the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"
#include "core/ConfigColumns.h"
#include "core/ConfigRow.h"

namespace quillfen {

class NewerRewardCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "NewerRewardCfg";
    static constexpr bool HasKey = false;
    static constexpr auto Columns =
        ConfigColumns::Of(cell::Text("name"), cell::Int("amount"), cell::StrictInt("type"), cell::Text("rewardId"));
    static constexpr int LeastCells = Columns.leastCells;

    std::string name;  // a label; the id stays empty
    std::int32_t amount = 0;
    BattleItemType type{};  // cell 2 (strict)
    std::string rewardId;   // RoleCfg or EquipmentCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
