/*
 * Fills a role row from one table line, with one named read per column. The names refer to the
 * Columns list in the header, which fixes the cell order, so a new column needs an entry there and
 * a read here; without the read its field keeps the default.
 */
#include "config/RoleCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void RoleCfg::Parse(std::string_view line) {
    const ConfigCells<RoleCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"upgradeId">(upgradeId);
    cells.Read<"icon">(icon);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"className">(className);
    // Three records of two cells each take cells 6 to 11, starting at 6, 8 and 10, so uiModelScale
    // is cell 12.
    cells.Read<"properties">(properties);
    cells.Read<"uiModelScale">(uiModelScale);
    cells.Read<"modelScale">(modelScale);
    cells.Read<"cost">(cost);
    cells.Read<"level">(level);
    cells.Read<"model">(model);
    cells.Read<"attackRange">(attackRange);
    cells.Read<"attackSpeed">(attackSpeed);
    cells.Read<"moveSpeed">(moveSpeed);
    cells.Read<"warnRange">(warnRange);
    cells.Read<"health">(health);
    cells.Read<"attack">(attack);
    cells.Read<"armor">(armor);
    cells.Read<"magicDef">(magicDef);
    cells.Read<"spareStat">(spareStat);
    cells.Read<"critical">(critical);
    cells.Read<"criticalDamage">(criticalDamage);
    cells.Read<"powerReg">(powerReg);
    cells.Read<"dodge">(dodge);
    cells.Read<"canBlink">(canBlink);
    cells.Read<"attackSkillId">(attackSkillId);
    cells.Read<"activeSkillId">(activeSkillId);
    cells.Read<"fateIds">(fateIds);
}

}  // namespace quillfen
