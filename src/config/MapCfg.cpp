/*
 * Reads one battle map line into its row. Fields are matched by column name, and the order of
 * cells is set by Columns, where mapParam3, mapParam4 and mapParamText follow sortOrder rather
 * than mapParam2.
 */
#include "config/MapCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void MapCfg::Parse(std::string_view line) {
    const ConfigCells<MapCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"sceneIndex">(sceneIndex);
    cells.Read<"mapParam1">(mapParam1);
    cells.Read<"mapParam2">(mapParam2);
    cells.Read<"boardWidth">(boardWidth);
    cells.Read<"boardHeight">(boardHeight);
    cells.Read<"type">(type);
    cells.Read<"sortOrder">(sortOrder);
    cells.Read<"mapParam3">(mapParam3);
    cells.Read<"mapParam4">(mapParam4);
    cells.Read<"mapParamText">(mapParamText);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"icon">(icon);
}

}  // namespace quillfen
