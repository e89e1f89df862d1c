#include "config/FateCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void FateCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id = ConfigParse::ParseString(cells[0]);
    icon = ConfigParse::ParseString(cells[1]);
    name = ConfigParse::ParseString(cells[2]);
    desc = ConfigParse::ParseString(cells[3]);
    detail = ConfigParse::ParseString(cells[4]);
    group = ConfigParse::ParseString(cells[5]);
    className = ConfigParse::ParseString(cells[6]);
    effects = ConfigParse::ParseRecords<FateEffectData>(cells, 7, 15, 3);
}

}  // namespace quillfen
