#include "config/SkillCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void SkillCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    icon.assign(cells[1]);
    name.assign(cells[2]);
    desc.assign(cells[3]);
    detail.assign(cells[4]);
    group.assign(cells[5]);
    className.assign(cells[6]);
    level = ConfigParse::ParseInt(cells[7]);
    cooldown = ConfigParse::ParseFloat(cells[8]);
    castEffect.assign(cells[9]);
    castSound.assign(cells[10]);
    hitEffect.assign(cells[11]);
    hitSound.assign(cells[12]);
    damageType = ConfigParse::ParseInt(cells[13]);
    params.assign(cells[14]);
}

}  // namespace quillfen
