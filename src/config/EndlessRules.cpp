/*
 * Picks the reward row and the gem bonus for an endless run. Both methods search alike: start from
 * the last index, step back to the entry before the first one that is too high, then clamp.
 * Because the first higher entry ends the search, rows and thresholds need to be in ascending
 * order.
 */
#include "config/EndlessRules.h"

#include <string>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "Config";
}

EndlessRwardsCfg* EndlessRules::ChooseRewardRow(std::span<EndlessRwardsCfg* const> rows, std::int32_t waveReached) {
    if (rows.empty()) {
        engine::Log::Error(kChannel, "EndlessRwardsCfg has no rows");
        return nullptr;
    }
    std::int32_t chosen = static_cast<std::int32_t>(rows.size()) - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Null slots are passed over here but still count as positions. With fromWave 1, 10, 20
        // and wave 12, the stop is at i = 2 and row 1 is chosen.
        if (rows[i] != nullptr && rows[i]->fromWave > waveReached) {
            chosen = static_cast<std::int32_t>(i) - 1;
            break;
        }
    }
    if (chosen < 0) {
        engine::Log::Warning(kChannel, std::string("wave ") + std::to_string(waveReached) +
                                           " is below every endless reward row; the first row is used");
        chosen = 0;
    }
    EndlessRwardsCfg* row = rows[static_cast<std::size_t>(chosen)];
    // The chosen slot can be null because the loop skips nulls; the last slot stands in, and it
    // may be null too.
    return row != nullptr ? row : rows.back();
}

float EndlessRules::GemBonus(const EndlessRwardsCfg& row, std::int32_t totalStars) {
    if (row.starThresholds.empty()) {
        engine::Log::Warning(kChannel, std::string("endless reward row ") + row.id + " has no star thresholds");
        return 0.0f;
    }
    std::int32_t index = static_cast<std::int32_t>(row.starThresholds.size()) - 1;
    for (std::size_t i = 0; i < row.starThresholds.size(); ++i) {
        // With thresholds 0, 30, 60, a total of 30 stops at 60 and gives index 1, as an equal
        // threshold counts as reached.
        if (row.starThresholds[i] > totalStars) {
            index = static_cast<std::int32_t>(i) - 1;
            break;
        }
    }
    if (index < 0) {
        engine::Log::Warning(kChannel, std::string("stars ") + std::to_string(totalStars) +
                                           " are below every threshold of endless reward row " + row.id);
        index = 0;
    }
    // The two lists are parsed separately and may differ in length. The cast is valid only after
    // the clamp above, since -1 would become a huge unsigned value.
    if (static_cast<std::size_t>(index) >= row.gemBonuses.size()) {
        engine::Log::Warning(
            kChannel, std::string("endless reward row ") + row.id + " has no gem bonus at " + std::to_string(index));
        return 0.0f;
    }
    return row.gemBonuses[static_cast<std::size_t>(index)];
}

}  // namespace quillfen
