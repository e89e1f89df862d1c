#include "config/NewerRewardCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void NewerRewardCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    name.assign(cells[0]);
    amount = ConfigParse::ParseInt(cells[1]);
    type = static_cast<BattleItemType>(ConfigParse::ParseStrictInt(cells[2], 2));
    rewardId.assign(cells[3]);
}

}  // namespace quillfen
