/*
 * Copies one chapter line into the row's fields by column name. The rewardConditions column stands
 * after LineMayEndHere, so a line can stop before it and readers must test the optional.
 */
#include "config/ChapterInfoCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ChapterInfoCfg::Parse(std::string_view line) {
    const ConfigCells<ChapterInfoCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"chapterIndex">(chapterIndex);
    cells.Read<"unlockLevel">(unlockLevel);
    cells.Read<"rewardRoleGroups">(rewardRoleGroups);
    cells.Read<"rewardCardCounts">(rewardCardCounts);
    cells.Read<"rewardGems">(rewardGems);
    cells.Read<"rewardExp">(rewardExp);
    cells.Read<"rewardConditions">(rewardConditions);
}

}  // namespace quillfen
