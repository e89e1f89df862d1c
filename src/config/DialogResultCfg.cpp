#include "config/DialogResultCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void DialogResultCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    type = static_cast<DialogResTypes>(ConfigParse::ParseStrictInt(cells[1], 1));
    desc = ConfigParse::ParseString(cells[2]);
    optionText = ConfigParse::ParseString(cells[3]);
    intParams = ConfigParse::ParseIntArray(cells[4]);
    idParams = ConfigParse::ParseStringArray(cells[5]);
}

}  // namespace quillfen
