/*
 * Fills a buff row from one line, looking cells up by column name and putting each value in the
 * field of that name.
 */
#include "config/BuffCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void BuffCfg::Parse(std::string_view line) {
    const ConfigCells<BuffCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"icon">(icon);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"detail">(detail);
    cells.Read<"group">(group);
    cells.Read<"className">(className);
    cells.Read<"duration">(duration);
    cells.Read<"spawnEffect">(spawnEffect);
    cells.Read<"effectPointIndex">(effectPointIndex);
    cells.Read<"attachedEffect">(attachedEffect);
    cells.Read<"damageType">(damageType);
    cells.Read<"level">(level);
    // The layout lets a line end before this column, which is why both records are optional.
    cells.Read<"properties">(properties);
    cells.Read<"observer">(observer);
}

}  // namespace quillfen
