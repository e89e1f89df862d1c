#include "config/TextCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TextCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    cn = ConfigParse::ParseString(cells[1]);
    en = ConfigParse::ParseString(cells[2]);
    russian = ConfigParse::ParseString(cells[3]);
    vietnamese = ConfigParse::ParseString(cells[4]);
}

}  // namespace quillfen
