#include "config/TraderGroupCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void TraderGroupCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    type = ConfigParse::ParseInt(cells[1]);
    minStage = ConfigParse::ParseInt(cells[2]);
}

}  // namespace quillfen
