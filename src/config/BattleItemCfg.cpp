/*
 * Fills a trader item from its line, looking cells up by column name, so the names here must match
 * Columns; id is inherited from ConfigRow.
 */
#include "config/BattleItemCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void BattleItemCfg::Parse(std::string_view line) {
    const ConfigCells<BattleItemCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"icon">(icon);
    cells.Read<"cost">(cost);
    cells.Read<"refId">(refId);
    cells.Read<"count">(count);
    cells.Read<"price">(price);
}

}  // namespace quillfen
