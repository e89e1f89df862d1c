#include "config/FightEnemyInfoCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void FightEnemyInfoCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    className.assign(cells[0]);
    cost = ConfigParse::ParseInt(cells[1]);
    flag = ConfigParse::ParseBool(cells[2]);
    minWave = ConfigParse::ParseInt(cells[3]);
    group = ConfigParse::ParseStringArray(cells[4]);
}

}  // namespace quillfen
