#include "config/RoleUpgradeCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void RoleUpgradeCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    cost = ConfigParse::ParseInt(cells[1]);
    ownedAtStart = ConfigParse::ParseBool(cells[2]);
    maxLevel = ConfigParse::ParseInt(cells[3]);
    radarValues = ConfigParse::ParseFloatArray(cells[4]);
    sortOrder = ConfigParse::ParseInt(cells[5]);
}

}  // namespace quillfen
