// The phase of a round, set by the round states: the board can be changed only while Preparing.
#pragma once
#include <cstdint>

namespace quillfen {

enum class BattlePhase : std::int32_t { Preparing = 0, Fighting = 1, Clearing = 2 };

}  // namespace quillfen
