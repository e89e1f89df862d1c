#include "config/TeamCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TeamCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    members = ConfigParse::ParseStringArray(cells[1]);
}

}  // namespace quillfen
