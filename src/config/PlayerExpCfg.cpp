/*
 * Loads one step of the level curve; PlayerLevelRules expects exp to rise from row to row.
 */
#include "config/PlayerExpCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void PlayerExpCfg::Parse(std::string_view line) {
    const ConfigCells<PlayerExpCfg> cells(line);
    cells.Read<"level">(level);
    cells.Read<"exp">(exp);
}

}  // namespace quillfen
