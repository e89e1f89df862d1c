#include "config/TeamCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void TeamCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    members = ConfigParse::ParseStringArray(cells[1]);
}

}  // namespace quillfen
