#include "config/DamageTypeCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DamageTypeCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    desc.assign(cells[2]);
    bonusProperty = ConfigParse::ParseInt(cells[3]);
    defenceProperty = ConfigParse::ParseInt(cells[4]);
    defenceConstant = ConfigParse::ParseFloat(cells[5]);
    hitBuffId.assign(cells[6]);
    extraValue1 = ConfigParse::ParseFloat(cells[7]);
    extraValue2 = ConfigParse::ParseFloat(cells[8]);
}

}  // namespace quillfen
