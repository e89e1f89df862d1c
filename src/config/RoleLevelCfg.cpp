/*
 * Loads one upgrade price; RoleLevelRules picks rows by index level - 1, so a skipped or reordered
 * line shifts the prices.
 */
#include "config/RoleLevelCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void RoleLevelCfg::Parse(std::string_view line) {
    const ConfigCells<RoleLevelCfg> cells(line);
    cells.Read<"level">(level);
    cells.Read<"upgradeCards">(upgradeCards);
    cells.Read<"upgradeCost">(upgradeCost);
}

}  // namespace quillfen
