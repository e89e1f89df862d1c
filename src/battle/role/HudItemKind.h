// HudItemKind: the kinds of the battle HUD's pooled items. Roles name the
// pop-up kinds when they dispatch a hit, a miss or a heal for the HUD.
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
    MaxCount = 6,
};

}  // namespace quillfen
