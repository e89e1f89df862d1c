// The kind of run a battle scene plays; chosen by the game mode flow before
// the battle scene loads, read by the battle root when it builds its systems and by
// the lobby's decks, which remember the deck chosen for each mode.
#pragma once
#include <cstdint>

namespace quillfen {

enum class GameMode : std::int32_t { Simulator = 0, Endless = 1, Explore = 2 };

}  // namespace quillfen
