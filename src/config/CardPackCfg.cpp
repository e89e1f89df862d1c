#include "config/CardPackCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void CardPackCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    roleKeys = ConfigParse::ParseStringArray(cells[1]);
    cardCount = ConfigParse::ParseInt(cells[2]);
    keepCount = ConfigParse::ParseInt(cells[3]);
}

}  // namespace quillfen
