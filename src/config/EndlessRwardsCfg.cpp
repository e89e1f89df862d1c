#include "config/EndlessRwardsCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void EndlessRwardsCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    fromWave = ConfigParse::ParseInt(cells[1]);
    pools = ConfigParse::ParseStringArray(cells[2]);
    count = ConfigParse::ParseInt(cells[3]);
    rewardExp = ConfigParse::ParseInt(cells[4]);
    rewardGems = ConfigParse::ParseInt(cells[5]);
    starThresholds = ConfigParse::ParseIntArray(cells[6]);
    gemBonuses = ConfigParse::ParseFloatArray(cells[7]);
}

}  // namespace quillfen
