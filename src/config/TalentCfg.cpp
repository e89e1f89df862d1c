/*
 * Fills one talent row. runResource and camp are stored as plain integers and className as text,
 * so code that gives them meaning must cope with values it does not know.
 */
#include "config/TalentCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void TalentCfg::Parse(std::string_view line) {
    const ConfigCells<TalentCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"detail">(detail);
    cells.Read<"tier">(tier);
    cells.Read<"maxLevel">(maxLevel);
    cells.Read<"value">(value);
    cells.Read<"valuePerLevel">(valuePerLevel);
    cells.Read<"className">(className);
    cells.Read<"runResource">(runResource);
    cells.Read<"buffId">(buffId);
    cells.Read<"camp">(camp);
    cells.Read<"icon">(icon);
}

}  // namespace quillfen
