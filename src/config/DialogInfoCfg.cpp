/*
 * Fills one dialog event. The option and group lists are stored as ids only; no other table is
 * looked up while parsing.
 */
#include "config/DialogInfoCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void DialogInfoCfg::Parse(std::string_view line) {
    const ConfigCells<DialogInfoCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"content">(content);
    cells.Read<"fixedOptions">(fixedOptions);
    cells.Read<"count">(count);
    cells.Read<"optionPool">(optionPool);
    cells.Read<"groupIds">(groupIds);
}

}  // namespace quillfen
