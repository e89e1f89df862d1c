#include "config/DamageTypeCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DamageTypeCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    name = ConfigParse::ParseString(cells[1]);
    desc = ConfigParse::ParseString(cells[2]);
    bonusProperty = ConfigParse::ParseInt(cells[3]);
    defenceProperty = ConfigParse::ParseInt(cells[4]);
    defenceConstant = ConfigParse::ParseFloat(cells[5]);
    hitBuffId = ConfigParse::ParseString(cells[6]);
    extraValue1 = ConfigParse::ParseFloat(cells[7]);
    extraValue2 = ConfigParse::ParseFloat(cells[8]);
}

}  // namespace quillfen
