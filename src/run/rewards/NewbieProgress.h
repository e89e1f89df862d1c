// NewbieProgress: what the new-player track reads of the player to decide
// whether a run gets its help: the current game mode, the best endless level
// and the Explore chapter progress. The game mode flow and the saves provide it.
#pragma once
#include <cstdint>

#include "battle/world/GameMode.h"

namespace quillfen {

struct NewbieProgress {
    GameMode mode = GameMode::Simulator;
    std::int32_t endlessBestLevel = 0;
    std::int32_t chapterProgress = 0;
};

}  // namespace quillfen
