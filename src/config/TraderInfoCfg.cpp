/*
 * Turns one trader line into typed fields.
 */
#include "config/TraderInfoCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void TraderInfoCfg::Parse(std::string_view line) {
    const ConfigCells<TraderInfoCfg> cells(line);
    cells.Read<"id">(id);
    // A bad number here fails the load instead of reading as 0.
    cells.Read<"type">(type);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"itemIds">(itemIds);
    cells.Read<"priceFactorRange">(priceFactorRange);
    // Spans two cells, group[0] and group[1].
    cells.Read<"group">(group);
}

}  // namespace quillfen
