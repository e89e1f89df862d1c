/*
 * Fills one damage type from its line. The two property columns are kept as plain integers and
 * hitBuffId as text, so this step does not check that they refer to anything.
 */
#include "config/DamageTypeCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void DamageTypeCfg::Parse(std::string_view line) {
    const ConfigCells<DamageTypeCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"bonusProperty">(bonusProperty);
    cells.Read<"defenceProperty">(defenceProperty);
    cells.Read<"defenceConstant">(defenceConstant);
    cells.Read<"hitBuffId">(hitBuffId);
    cells.Read<"extraValue1">(extraValue1);
    cells.Read<"extraValue2">(extraValue2);
}

}  // namespace quillfen
