#include "config/BattleItemCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void BattleItemCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    type = static_cast<BattleItemType>(ConfigParse::ParseStrictInt(cells[1], 1));
    name = ConfigParse::ParseString(cells[2]);
    desc = ConfigParse::ParseString(cells[3]);
    icon = ConfigParse::ParseString(cells[4]);
    cost = ConfigParse::ParseInt(cells[5]);
    refId = ConfigParse::ParseString(cells[6]);
    count = ConfigParse::ParseInt(cells[7]);
    price = ConfigParse::ParseInt(cells[8]);
}

}  // namespace quillfen
