#include "config/RoleLevelCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void RoleLevelCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    level = ConfigParse::ParseInt(cells[0]);
    upgradeCards = ConfigParse::ParseInt(cells[1]);
    upgradeCost = ConfigParse::ParseInt(cells[2]);
}

}  // namespace quillfen
