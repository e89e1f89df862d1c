// PlayerLevelRules: the account level curve: the level of an experience
// total and the progress shown by the level bar. Pure; called by the player
// data and currency systems.
#pragma once

#include <cstdint>
#include <span>

#include "config/PlayerExpCfg.h"

namespace quillfen {

class PlayerLevelRules {
public:
    PlayerLevelRules() = delete;

    // Below the first row's exp: the first level; at or above the last row's
    // exp: the last level; otherwise the level of the first row i >= 1 with
    // exp[i-1] <= total < exp[i]. An empty curve gives level 1 (logged).
    static std::int32_t LevelFromExp(std::span<PlayerExpCfg* const> rows, std::int32_t totalExp);
    // Experience the level bar needs at `level`: E(L) - E(L-1), or E(1) at level 1.
    static std::int32_t ExpNeeded(std::span<PlayerExpCfg* const> rows, std::int32_t level);
    // Experience gained within `level`: total - E(L-1), or the total at level 1.
    static std::int32_t ExpWithinLevel(std::span<PlayerExpCfg* const> rows, std::int32_t level, std::int32_t totalExp);
};

}  // namespace quillfen
