#include "config/MapCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void MapCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    sceneIndex = ConfigParse::ParseInt(cells[1]);
    mapParam1 = ConfigParse::ParseInt(cells[2]);
    mapParam2 = ConfigParse::ParseInt(cells[3]);
    boardWidth = ConfigParse::ParseInt(cells[4]);
    boardHeight = ConfigParse::ParseInt(cells[5]);
    type = ConfigParse::ParseInt(cells[6]);
    sortOrder = ConfigParse::ParseInt(cells[7]);
    mapParam3 = ConfigParse::ParseInt(cells[8]);
    mapParam4 = ConfigParse::ParseInt(cells[9]);
    mapParamText.assign(cells[10]);
    name.assign(cells[11]);
    desc.assign(cells[12]);
    icon.assign(cells[13]);
}

}  // namespace quillfen
