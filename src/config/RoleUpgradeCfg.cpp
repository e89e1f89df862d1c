#include "config/RoleUpgradeCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void RoleUpgradeCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    cost = ConfigParse::ParseInt(cells[1]);
    ownedAtStart = ConfigParse::ParseBool(cells[2]);
    maxLevel = ConfigParse::ParseInt(cells[3]);
    radarValues = ConfigParse::ParseFloatArray(cells[4]);
    sortOrder = ConfigParse::ParseInt(cells[5]);
}

}  // namespace quillfen
