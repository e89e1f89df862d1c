#include "config/DebugItemCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DebugItemCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    kind = ConfigParse::ParseInt(cells[1]);
    itemKey.assign(cells[2]);
}

}  // namespace quillfen
