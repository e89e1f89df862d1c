#include "config/TextCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TextCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    cn.assign(cells[1]);
    en.assign(cells[2]);
    russian.assign(cells[3]);
    vietnamese.assign(cells[4]);
}

}  // namespace quillfen
