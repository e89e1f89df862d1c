#include "config/RoleLevelCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void RoleLevelCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    level = ConfigParse::ParseInt(cells[0]);
    upgradeCards = ConfigParse::ParseInt(cells[1]);
    upgradeCost = ConfigParse::ParseInt(cells[2]);
}

}  // namespace quillfen
