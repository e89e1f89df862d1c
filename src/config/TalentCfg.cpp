#include "config/TalentCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TalentCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    desc.assign(cells[2]);
    detail.assign(cells[3]);
    tier = ConfigParse::ParseInt(cells[4]);
    maxLevel = ConfigParse::ParseInt(cells[5]);
    value = ConfigParse::ParseFloat(cells[6]);
    valuePerLevel = ConfigParse::ParseFloat(cells[7]);
    className.assign(cells[8]);
    runResource = ConfigParse::ParseStrictInt(cells[9], 9);
    buffId.assign(cells[10]);
    camp = ConfigParse::ParseStrictInt(cells[11], 11);
    icon.assign(cells[12]);
}

}  // namespace quillfen
