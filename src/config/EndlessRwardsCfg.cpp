#include "config/EndlessRwardsCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void EndlessRwardsCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    fromWave = ConfigParse::ParseInt(cells[1]);
    pools = ConfigParse::ParseStringArray(cells[2]);
    count = ConfigParse::ParseInt(cells[3]);
    rewardExp = ConfigParse::ParseInt(cells[4]);
    rewardGems = ConfigParse::ParseInt(cells[5]);
    starThresholds = ConfigParse::ParseIntArray(cells[6]);
    gemBonuses = ConfigParse::ParseFloatArray(cells[7]);
}

}  // namespace quillfen
