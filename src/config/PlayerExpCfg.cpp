#include "config/PlayerExpCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void PlayerExpCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    level = ConfigParse::ParseInt(cells[0]);
    exp = ConfigParse::ParseInt(cells[1]);
}

}  // namespace quillfen
