/*
 * Reads one enemy line into its row; the table has no key, so no id is read here.
 */
#include "config/FightEnemyInfoCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void FightEnemyInfoCfg::Parse(std::string_view line) {
    const ConfigCells<FightEnemyInfoCfg> cells(line);
    cells.Read<"className">(className);
    cells.Read<"cost">(cost);
    cells.Read<"flag">(flag);
    cells.Read<"minWave">(minWave);
    cells.Read<"group">(group);
}

}  // namespace quillfen
