/*
 * Fills the row by column name; a name its layout lacks does not compile.
 */
#include "config/TraderGroupCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void TraderGroupCfg::Parse(std::string_view line) {
    const ConfigCells<TraderGroupCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"minStage">(minStage);
}

}  // namespace quillfen
