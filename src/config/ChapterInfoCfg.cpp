#include "config/ChapterInfoCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ChapterInfoCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    chapterIndex = ConfigParse::ParseInt(cells[1]);
    unlockLevel = ConfigParse::ParseInt(cells[2]);
    rewardRoleGroups = ConfigParse::ParseStringArray(cells[3]);
    rewardCardCounts = ConfigParse::ParseIntArray(cells[4]);
    rewardGems = ConfigParse::ParseIntArray(cells[5]);
    rewardExp = ConfigParse::ParseIntArray(cells[6]);
    rewardConditions = ConfigParse::ParseRecords<ChapterRewardCondition>(cells, 7, 12, 2);
}

}  // namespace quillfen
