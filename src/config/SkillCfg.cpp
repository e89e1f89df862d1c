/*
 * Fills one skill row. The "0" that means none in some effect and sound fields is not replaced
 * here, so readers must test for it, and params stays a single string that its user has to split.
 */
#include "config/SkillCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void SkillCfg::Parse(std::string_view line) {
    const ConfigCells<SkillCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"icon">(icon);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"detail">(detail);
    cells.Read<"group">(group);
    cells.Read<"className">(className);
    cells.Read<"level">(level);
    cells.Read<"cooldown">(cooldown);
    cells.Read<"castEffect">(castEffect);
    cells.Read<"castSound">(castSound);
    cells.Read<"hitEffect">(hitEffect);
    cells.Read<"hitSound">(hitSound);
    cells.Read<"damageType">(damageType);
    cells.Read<"params">(params);
}

}  // namespace quillfen
