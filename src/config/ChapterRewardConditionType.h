// ChapterRewardConditionType: the test of one chapter reward condition. Cells hold the number, not the name;
// any other number loads and is kept as is. Belongs to the ChapterRewardCondition layout.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ChapterRewardConditionType : std::int32_t {
    BossClean = 0,
    HpLargerThan = 1,
};

}  // namespace quillfen
