// The side of a battle entity. Equal camps are allies, different camps opponents.
#pragma once

#include <cstdint>

namespace quillfen {

enum class Camp : std::int32_t {
    None = 0,     // not on the battlefield: just built, or kept on the bench
    Player = 1,   // spawned for the player's side
    Monster = 2,  // spawned for the enemy side
};

}  // namespace quillfen
