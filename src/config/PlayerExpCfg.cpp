#include "config/PlayerExpCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void PlayerExpCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    level = ConfigParse::ParseInt(cells[0]);
    exp = ConfigParse::ParseInt(cells[1]);
}

}  // namespace quillfen
