#include "config/SkillCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void SkillCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    icon = ConfigParse::ParseString(cells[1]);
    name = ConfigParse::ParseString(cells[2]);
    desc = ConfigParse::ParseString(cells[3]);
    detail = ConfigParse::ParseString(cells[4]);
    group = ConfigParse::ParseString(cells[5]);
    className = ConfigParse::ParseString(cells[6]);
    level = ConfigParse::ParseInt(cells[7]);
    cooldown = ConfigParse::ParseFloat(cells[8]);
    castEffect = ConfigParse::ParseString(cells[9]);
    castSound = ConfigParse::ParseString(cells[10]);
    hitEffect = ConfigParse::ParseString(cells[11]);
    hitSound = ConfigParse::ParseString(cells[12]);
    damageType = ConfigParse::ParseInt(cells[13]);
    params = ConfigParse::ParseString(cells[14]);
}

}  // namespace quillfen
