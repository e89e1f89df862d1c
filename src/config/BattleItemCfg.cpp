#include "config/BattleItemCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void BattleItemCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = static_cast<BattleItemType>(ConfigParse::ParseStrictInt(cells[1], 1));
    name.assign(cells[2]);
    desc.assign(cells[3]);
    icon.assign(cells[4]);
    cost = ConfigParse::ParseInt(cells[5]);
    refId.assign(cells[6]);
    count = ConfigParse::ParseInt(cells[7]);
    price = ConfigParse::ParseInt(cells[8]);
}

}  // namespace quillfen
