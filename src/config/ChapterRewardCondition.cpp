#include "config/ChapterRewardCondition.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ChapterRewardCondition::Parse(std::span<const std::string_view> cells, int first, int /*last*/) {
    const auto at = [&](int offset) { return cells[static_cast<std::size_t>(first + offset)]; };
    conditionType = static_cast<ChapterRewardConditionType>(ConfigParse::ParseStrictInt(at(0), first + 0));
    intParams = ConfigParse::ParseIntArray(at(1));
}

}  // namespace quillfen
