/*
 * Fills one debug item; kind stays a plain integer, with no range check here.
 */
#include "config/DebugItemCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void DebugItemCfg::Parse(std::string_view line) {
    const ConfigCells<DebugItemCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"kind">(kind);
    cells.Read<"itemKey">(itemKey);
}

}  // namespace quillfen
