/*
 * Fills a team row from its line, picking each cell by column name.
 */
#include "config/TeamCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void TeamCfg::Parse(std::string_view line) {
    const ConfigCells<TeamCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"members">(members);
}

}  // namespace quillfen
