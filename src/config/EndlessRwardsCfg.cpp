/*
 * Fills one endless reward row. The starThresholds and gemBonuses lists are paired by position,
 * but their lengths are not compared here; EndlessRules::GemBonus handles a missing bonus.
 */
#include "config/EndlessRwardsCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void EndlessRwardsCfg::Parse(std::string_view line) {
    const ConfigCells<EndlessRwardsCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"fromWave">(fromWave);
    cells.Read<"pools">(pools);
    cells.Read<"count">(count);
    cells.Read<"rewardExp">(rewardExp);
    cells.Read<"rewardGems">(rewardGems);
    cells.Read<"starThresholds">(starThresholds);
    cells.Read<"gemBonuses">(gemBonuses);
}

}  // namespace quillfen
