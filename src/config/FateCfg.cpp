#include "config/FateCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void FateCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    icon.assign(cells[1]);
    name.assign(cells[2]);
    desc.assign(cells[3]);
    detail.assign(cells[4]);
    group.assign(cells[5]);
    className.assign(cells[6]);
    effects = ConfigParse::ParseRecords<FateEffectData>(cells, 7, 15, 3);
}

}  // namespace quillfen
