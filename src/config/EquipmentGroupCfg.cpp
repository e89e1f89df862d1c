#include "config/EquipmentGroupCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void EquipmentGroupCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = ConfigParse::ParseInt(cells[1]);
    minStage = ConfigParse::ParseInt(cells[2]);
    equipmentIds = ConfigParse::ParseStringArray(cells[3]);
}

}  // namespace quillfen
