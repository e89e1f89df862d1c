#include "config/TraderInfoCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void TraderInfoCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = static_cast<TraderTypes>(ConfigParse::ParseStrictInt(cells[1], 1));
    name.assign(cells[2]);
    desc.assign(cells[3]);
    itemIds = ConfigParse::ParseStringArray(cells[4]);
    priceFactorRange = ConfigParse::ParseFloatArray(cells[5]);
    group = ConfigParse::ParseStringRange(cells, 6, 7);
}

}  // namespace quillfen
