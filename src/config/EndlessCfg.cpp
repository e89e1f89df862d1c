#include "config/EndlessCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void EndlessCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    mapCfgId = ConfigParse::ParseString(cells[1]);
    waveCfgId = ConfigParse::ParseString(cells[2]);
}

}  // namespace quillfen
