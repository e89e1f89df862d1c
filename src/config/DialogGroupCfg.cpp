/*
 * Fills one dialog group; the fields it writes are inherited through StageGroupRow, not declared
 * in DialogGroupCfg.
 */
#include "config/DialogGroupCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void DialogGroupCfg::Parse(std::string_view line) {
    const ConfigCells<DialogGroupCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"minStage">(minStage);
}

}  // namespace quillfen
