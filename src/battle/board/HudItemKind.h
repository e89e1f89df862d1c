// The kinds of HUD item that battle logic asks the battle HUD for (the first
// argument of BoardEventIds::HudItemRequested).
#pragma once

#include <cstdint>

namespace quillfen {

enum class HudItemKind : std::int32_t {
    PlayerLifeBar = 0,
    EnemyLifeBar = 1,
    Damage = 2,
    Critical = 3,
    Miss = 4,
    Heal = 5,
    MaxCount = 6
};

}  // namespace quillfen
