#include "config/DialogInfoCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DialogInfoCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    content.assign(cells[2]);
    fixedOptions = ConfigParse::ParseStringArray(cells[3]);
    count = ConfigParse::ParseInt(cells[4]);
    optionPool = ConfigParse::ParseStringArray(cells[5]);
    groupIds = ConfigParse::ParseStringArray(cells[6]);
}

}  // namespace quillfen
