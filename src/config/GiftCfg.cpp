#include "config/GiftCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void GiftCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    desc.assign(cells[2]);
    icon.assign(cells[3]);
    itemIds = ConfigParse::ParseStringArray(cells[4]);
    itemCounts = ConfigParse::ParseIntArray(cells[5]);
    spareInt1 = ConfigParse::ParseInt(cells[6]);
    spareInt2 = ConfigParse::ParseInt(cells[7]);
}

}  // namespace quillfen
