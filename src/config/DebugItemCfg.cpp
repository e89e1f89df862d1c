#include "config/DebugItemCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DebugItemCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    kind = ConfigParse::ParseInt(cells[1]);
    itemKey = ConfigParse::ParseString(cells[2]);
}

}  // namespace quillfen
