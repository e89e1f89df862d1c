/*
 * Reads one condition out of the cells of its enclosing row, counting columns from first; last is
 * not needed.
 */
#include "config/ChapterRewardCondition.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ChapterRewardCondition::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const ConfigCells<ChapterRewardCondition> row(cells, first);
    row.Read<"conditionType">(conditionType);
    row.Read<"intParams">(intParams);
}

}  // namespace quillfen
