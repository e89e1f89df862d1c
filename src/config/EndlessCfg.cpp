#include "config/EndlessCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void EndlessCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    mapCfgId.assign(cells[1]);
    waveCfgId.assign(cells[2]);
}

}  // namespace quillfen
