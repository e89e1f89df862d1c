#include "config/NewerRewardCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void NewerRewardCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    name = ConfigParse::ParseString(cells[0]);
    amount = ConfigParse::ParseInt(cells[1]);
    type = static_cast<BattleItemType>(ConfigParse::ParseStrictInt(cells[2], 2));
    rewardId = ConfigParse::ParseString(cells[3]);
}

}  // namespace quillfen
