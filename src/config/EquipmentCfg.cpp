/*
 * Fills one equipment row from its line, matching cells to fields by column name. The properties
 * column comes after LineMayEndHere, so a line may end at effectText; the optional keeps that case
 * apart, and readers must test it before use.
 */
#include "config/EquipmentCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void EquipmentCfg::Parse(std::string_view line) {
    const ConfigCells<EquipmentCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"icon">(icon);
    cells.Read<"level">(level);
    cells.Read<"className">(className);
    cells.Read<"upgradeId">(upgradeId);
    cells.Read<"skillId">(skillId);
    cells.Read<"price">(price);
    cells.Read<"sortOrder">(sortOrder);
    cells.Read<"inShop">(inShop);
    cells.Read<"shopPrice">(shopPrice);
    cells.Read<"sellPrice">(sellPrice);
    cells.Read<"shopMinLevel">(shopMinLevel);
    cells.Read<"shopWeight">(shopWeight);
    cells.Read<"effectText">(effectText);
    cells.Read<"properties">(properties);
}

}  // namespace quillfen
