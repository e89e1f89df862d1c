/*
 * Fills one role's upgrade row. RoleLevelRules divides by maxLevel, so a cell of 0 or less means
 * no stat growth.
 */
#include "config/RoleUpgradeCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void RoleUpgradeCfg::Parse(std::string_view line) {
    const ConfigCells<RoleUpgradeCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"cost">(cost);
    cells.Read<"ownedAtStart">(ownedAtStart);
    cells.Read<"maxLevel">(maxLevel);
    cells.Read<"radarValues">(radarValues);
    cells.Read<"sortOrder">(sortOrder);
}

}  // namespace quillfen
