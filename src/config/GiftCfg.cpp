#include "config/GiftCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void GiftCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    name = ConfigParse::ParseString(cells[1]);
    desc = ConfigParse::ParseString(cells[2]);
    icon = ConfigParse::ParseString(cells[3]);
    itemIds = ConfigParse::ParseStringArray(cells[4]);
    itemCounts = ConfigParse::ParseIntArray(cells[5]);
    spareInt1 = ConfigParse::ParseInt(cells[6]);
    spareInt2 = ConfigParse::ParseInt(cells[7]);
}

}  // namespace quillfen
