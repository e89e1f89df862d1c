#include "config/HonorCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void HonorCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    name.assign(cells[1]);
    desc.assign(cells[2]);
    honorType = static_cast<HonorType>(ConfigParse::ParseInt(cells[3]));
    effectValues = ConfigParse::ParseIntArray(cells[4]);
    effectIds = ConfigParse::ParseStringArray(cells[5]);
    rewardType = static_cast<RewardType>(ConfigParse::ParseInt(cells[6]));
    rewardValues = ConfigParse::ParseIntArray(cells[7]);
    rewardIds = ConfigParse::ParseStringArray(cells[8]);
}

}  // namespace quillfen
