#include "config/BuffCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void BuffCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    icon = ConfigParse::ParseString(cells[1]);
    name = ConfigParse::ParseString(cells[2]);
    desc = ConfigParse::ParseString(cells[3]);
    detail = ConfigParse::ParseString(cells[4]);
    group = ConfigParse::ParseString(cells[5]);
    className = ConfigParse::ParseString(cells[6]);
    duration = ConfigParse::ParseFloat(cells[7]);
    spawnEffect = ConfigParse::ParseString(cells[8]);
    effectPointIndex = ConfigParse::ParseInt(cells[9]);
    attachedEffect = ConfigParse::ParseString(cells[10]);
    damageType = ConfigParse::ParseInt(cells[11]);
    level = ConfigParse::ParseInt(cells[12]);
    properties = ConfigParse::ParseRecord<PropertyData>(cells, 13, 14, 2);
    observer = ConfigParse::ParseRecord<ObserverData>(cells, 15, 20, 6);
}

}  // namespace quillfen
