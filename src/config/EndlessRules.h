// EndlessRules: the settlement choices of a finished endless run: the reward
// row of the reached wave and the gem bonus of the player's chapter stars.
// Pure; called by the endless record.
#pragma once

#include <cstdint>
#include <span>

#include "config/EndlessRwardsCfg.h"

namespace quillfen {

class EndlessRules {
public:
    EndlessRules() = delete;

    // Rows are walked in order while fromWave <= the wave; the row before the
    // first greater one is chosen, the last row when every row qualifies. When
    // even the first row's fromWave is above the wave, the index -1 clamps to
    // the first row (logged). An empty slot picked so gives the last row; an
    // empty list gives null (logged).
    static EndlessRwardsCfg* ChooseRewardRow(std::span<EndlessRwardsCfg* const> rows, std::int32_t waveReached);
    // The gemBonuses entry of the last starThresholds entry <= the stars, the
    // last when all are. An index of -1 clamps to 0 (logged); a missing
    // bonus entry gives 0 (logged).
    static float GemBonus(const EndlessRwardsCfg& row, std::int32_t totalStars);
};

}  // namespace quillfen
