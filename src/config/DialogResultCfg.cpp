#include "config/DialogResultCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DialogResultCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = static_cast<DialogResTypes>(ConfigParse::ParseStrictInt(cells[1], 1));
    desc.assign(cells[2]);
    optionText.assign(cells[3]);
    intParams = ConfigParse::ParseIntArray(cells[4]);
    idParams = ConfigParse::ParseStringArray(cells[5]);
}

}  // namespace quillfen
