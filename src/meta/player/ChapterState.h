// The state of one explore chapter, stored as its number in the profile's
// chapter states. The numbers are the order of merit: a stored state is only
// ever replaced by a higher one. Locked is never stored; the chapter progress
// system derives it from the unlock rule.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ChapterState : std::int32_t {
    New = 0,
    Progressing = 1,
    Failed = 2,
    FinishedWith0Star = 3,
    FinishedWith1Star = 4,
    FinishedWith2Star = 5,
    FinishedWith3Star = 6,
    Locked = 7,
};

}  // namespace quillfen
