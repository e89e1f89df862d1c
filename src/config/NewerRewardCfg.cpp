/*
 * Reads one new-player reward line into its row; type goes through a strict integer cell, amount
 * through a plain one.
 */
#include "config/NewerRewardCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void NewerRewardCfg::Parse(std::string_view line) {
    const ConfigCells<NewerRewardCfg> cells(line);
    cells.Read<"name">(name);
    cells.Read<"amount">(amount);
    cells.Read<"type">(type);
    cells.Read<"rewardId">(rewardId);
}

}  // namespace quillfen
