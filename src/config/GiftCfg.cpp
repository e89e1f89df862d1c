/*
 * Reads one gift line into its row; itemIds and itemCounts come from separate list cells, and
 * their lengths are not compared here.
 */
#include "config/GiftCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void GiftCfg::Parse(std::string_view line) {
    const ConfigCells<GiftCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"icon">(icon);
    cells.Read<"itemIds">(itemIds);
    cells.Read<"itemCounts">(itemCounts);
    cells.Read<"spareInt1">(spareInt1);
    cells.Read<"spareInt2">(spareInt2);
}

}  // namespace quillfen
