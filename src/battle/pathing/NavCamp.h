// The side of a role as the path searches compare it: the numeric value of the
// entity camp (None 0, Player 1, Monster 2). Searches only test two sides for
// equality, so they need nothing more of the camp type.
#pragma once

#include <cstdint>

namespace quillfen {

using NavCamp = std::int32_t;

}  // namespace quillfen
