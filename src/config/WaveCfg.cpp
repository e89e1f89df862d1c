/*
 * Fills a wave row from the 22 cells of its line. The reads follow the declared column order, so
 * each cell is found in one forward pass; a read out of order still works, but from the cells
 * already found.
 */
#include "config/WaveCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void WaveCfg::Parse(std::string_view line) {
    const ConfigCells<WaveCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"teamIds">(teamIds);
    cells.Read<"teamWaves">(teamWaves);
    // Lenient, like the other number columns here: a malformed cell loads as 0 with no error, the
    // same as a written 0.
    cells.Read<"levelStartWave">(levelStartWave);
    cells.Read<"levelEndWave">(levelEndWave);
    cells.Read<"baseLevel">(baseLevel);
    cells.Read<"levelPerWave">(levelPerWave);
    cells.Read<"baseStatScale">(baseStatScale);
    cells.Read<"statScalePerWave">(statScalePerWave);
    cells.Read<"statScaleEndWave">(statScaleEndWave);
    cells.Read<"lateStatScaleStartWave">(lateStatScaleStartWave);
    cells.Read<"lateStatScalePerWave">(lateStatScalePerWave);
    cells.Read<"equipStartWave">(equipStartWave);
    cells.Read<"equipEndWave">(equipEndWave);
    cells.Read<"equipPerWave">(equipPerWave);
    cells.Read<"equipGroupIds">(equipGroupIds);
    cells.Read<"fightGroupWaves">(fightGroupWaves);
    cells.Read<"fightGroupIds">(fightGroupIds);
    cells.Read<"baseEnemyCount">(baseEnemyCount);
    cells.Read<"maxEnemyCount">(maxEnemyCount);
    cells.Read<"enemyCountFactor">(enemyCountFactor);
    cells.Read<"upgradePointsPerWave">(upgradePointsPerWave);
}

}  // namespace quillfen
