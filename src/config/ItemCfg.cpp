/*
 * Reads one item line into its row; type goes through a strict integer cell, the other fields
 * through text cells.
 */
#include "config/ItemCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ItemCfg::Parse(std::string_view line) {
    const ConfigCells<ItemCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"icon">(icon);
    cells.Read<"detail">(detail);
    cells.Read<"type">(type);
    cells.Read<"idList">(idList);
}

}  // namespace quillfen
