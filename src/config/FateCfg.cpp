/*
 * Reads one fate line into its row. The effect records come after the LineMayEndHere mark and
 * effects is optional, so FateRules tests it before use.
 */
#include "config/FateCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void FateCfg::Parse(std::string_view line) {
    const ConfigCells<FateCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"icon">(icon);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"detail">(detail);
    cells.Read<"group">(group);
    cells.Read<"className">(className);
    cells.Read<"effects">(effects);
}

}  // namespace quillfen
