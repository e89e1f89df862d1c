#include "config/FightGroupCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void FightGroupCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = ConfigParse::ParseInt(cells[1]);
    enemyCountFactor = ConfigParse::ParseFloat(cells[2]);
    upgradePointsPerWave = ConfigParse::ParseFloat(cells[3]);
    coinRange = ConfigParse::ParseIntRange(cells, 4, 5);
    enemyGroups = ConfigParse::ParseStringArray(cells[6]);
}

}  // namespace quillfen
