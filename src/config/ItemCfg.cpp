#include "config/ItemCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void ItemCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    name = ConfigParse::ParseString(cells[1]);
    icon = ConfigParse::ParseString(cells[2]);
    detail = ConfigParse::ParseString(cells[3]);
    type = static_cast<ItemGoodType>(ConfigParse::ParseStrictInt(cells[4], 4));
    idList = ConfigParse::ParseStringArray(cells[5]);
}

}  // namespace quillfen
