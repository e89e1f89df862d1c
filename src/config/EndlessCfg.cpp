/*
 * Fills one endless set-up, keeping the map and wave references as unresolved id text.
 */
#include "config/EndlessCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void EndlessCfg::Parse(std::string_view line) {
    const ConfigCells<EndlessCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"mapCfgId">(mapCfgId);
    cells.Read<"waveCfgId">(waveCfgId);
}

}  // namespace quillfen
