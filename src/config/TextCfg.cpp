/*
 * Copies a line's five text cells into the row; a line with fewer throws before any field changes.
 */
#include "config/TextCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void TextCfg::Parse(std::string_view line) {
    const ConfigCells<TextCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"cn">(cn);
    cells.Read<"en">(en);
    cells.Read<"russian">(russian);
    cells.Read<"vietnamese">(vietnamese);
}

}  // namespace quillfen
