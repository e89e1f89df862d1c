#include "config/DebugItemCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void DebugItemCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    kind = ConfigParse::ParseInt(cells[1]);
    itemKey = ConfigParse::ParseString(cells[2]);
}

}  // namespace quillfen
