#include "config/ItemCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ItemCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    name = ConfigParse::ParseString(cells[1]);
    icon = ConfigParse::ParseString(cells[2]);
    detail = ConfigParse::ParseString(cells[3]);
    type = static_cast<ItemGoodType>(ConfigParse::ParseStrictInt(cells[4], 4));
    idList = ConfigParse::ParseStringArray(cells[5]);
}

}  // namespace quillfen
