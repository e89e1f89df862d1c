/*
 * Fills one enemy equipment pool; equipmentIds are kept as text and not matched to EquipmentCfg
 * rows here.
 */
#include "config/EquipmentGroupCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void EquipmentGroupCfg::Parse(std::string_view line) {
    const ConfigCells<EquipmentGroupCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"type">(type);
    cells.Read<"minStage">(minStage);
    cells.Read<"equipmentIds">(equipmentIds);
}

}  // namespace quillfen
