#include "config/BuffCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void BuffCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    icon.assign(cells[1]);
    name.assign(cells[2]);
    desc.assign(cells[3]);
    detail.assign(cells[4]);
    group.assign(cells[5]);
    className.assign(cells[6]);
    duration = ConfigParse::ParseFloat(cells[7]);
    spawnEffect.assign(cells[8]);
    effectPointIndex = ConfigParse::ParseInt(cells[9]);
    attachedEffect.assign(cells[10]);
    damageType = ConfigParse::ParseInt(cells[11]);
    level = ConfigParse::ParseInt(cells[12]);
    properties = ConfigParse::ParseRecord<PropertyData>(cells, 13, 14, 2);
    observer = ConfigParse::ParseRecord<ObserverData>(cells, 15, 20, 6);
}

}  // namespace quillfen
