/*
 * Reads one fight group line into its row; coinRange is optional, so a reader has to test it
 * before taking its two bounds.
 */
#include "config/FightGroupCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void FightGroupCfg::Parse(std::string_view line) {
    const ConfigCells<FightGroupCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"enemyCountFactor">(enemyCountFactor);
    cells.Read<"upgradePointsPerWave">(upgradePointsPerWave);
    cells.Read<"coinRange">(coinRange);
    cells.Read<"enemyGroups">(enemyGroups);
}

}  // namespace quillfen
