// NewerRewardCfg: one new-player reward (read only as the whole list), read from one line of "Config/NewerRewardCfg".
// Owned by ConfigTables, which loads the table on first use and hands the same
// row to every reader; lines with fewer than 4 cells fail the load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/BattleItemType.h"
#include "core/ConfigRow.h"

namespace quillfen {

class NewerRewardCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "NewerRewardCfg";
    static constexpr bool HasKey = false;
    static constexpr int LeastCells = 4;

    std::string name;         // cell 0: a label; the id stays empty
    std::int32_t amount = 0;  // cell 1
    BattleItemType type{};    // cell 2 (strict)
    std::string rewardId;     // cell 3: RoleCfg or EquipmentCfg id

    void Parse(std::string_view line) override;
};

}  // namespace quillfen
