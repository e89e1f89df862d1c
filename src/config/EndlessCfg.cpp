#include "config/EndlessCfg.h"

#include <vector>

#include "core/ConfigParse.h"

namespace quillfen {

void EndlessCfg::Parse(std::string_view line) {
    std::vector<std::string_view> split;
    ConfigParse::SplitCells(line, split);
    const ConfigParse::Cells cells(split);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    mapCfgId = ConfigParse::ParseString(cells[1]);
    waveCfgId = ConfigParse::ParseString(cells[2]);
}

}  // namespace quillfen
