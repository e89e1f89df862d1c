/*
 * Fills one dialog option; type is read straight into its enum, and both parameter lists are
 * stored without being interpreted by type.
 */
#include "config/DialogResultCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void DialogResultCfg::Parse(std::string_view line) {
    const ConfigCells<DialogResultCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"desc">(desc);
    cells.Read<"optionText">(optionText);
    cells.Read<"intParams">(intParams);
    cells.Read<"idParams">(idParams);
}

}  // namespace quillfen
