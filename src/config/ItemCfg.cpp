#include "config/ItemCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ItemCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    icon.assign(cells[2]);
    detail.assign(cells[3]);
    type = static_cast<ItemGoodType>(ConfigParse::ParseStrictInt(cells[4], 4));
    idList = ConfigParse::ParseStringArray(cells[5]);
}

}  // namespace quillfen
