#include "config/TalentCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TalentCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    name = ConfigParse::ParseString(cells[1]);
    desc = ConfigParse::ParseString(cells[2]);
    detail = ConfigParse::ParseString(cells[3]);
    tier = ConfigParse::ParseInt(cells[4]);
    maxLevel = ConfigParse::ParseInt(cells[5]);
    value = ConfigParse::ParseFloat(cells[6]);
    valuePerLevel = ConfigParse::ParseFloat(cells[7]);
    className = ConfigParse::ParseString(cells[8]);
    runResource = ConfigParse::ParseStrictInt(cells[9], 9);
    buffId = ConfigParse::ParseString(cells[10]);
    camp = ConfigParse::ParseStrictInt(cells[11], 11);
    icon = ConfigParse::ParseString(cells[12]);
}

}  // namespace quillfen
