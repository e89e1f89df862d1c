/*
 * Stateless helpers for the dialog results. A result first checks its parameter count, then draws
 * how many candidates to offer; on confirmation it works out the required number of picks and
 * tests the selection against it.
 */
#include "explore/dialog/SelectionRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "config/DialogResultCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quillfen {

bool SelectionRules::HasIntParams(const DialogResultCfg& row, std::size_t count) {
    if (row.intParams.size() >= count) return true;
    engine::Log::Error("ExploreDialog", "DialogResultCfg " + row.id + " needs " + std::to_string(count) +
                                            " integer parameters; the option has no effect");
    return false;
}

// Reads two parameters unchecked, so the caller must have passed HasIntParams with at least 2.
int SelectionRules::DrawCount(const DialogResultCfg& row) {
    const std::int32_t high = row.intParams[1];
    // Range leaves out its upper end, hence the added one: 3 and 5 become Range(3, 6), which gives
    // 3, 4 or 5. At the largest int32 the addition would overflow, so the end stays and that value
    // itself is not drawn.
    const std::int32_t end = high < std::numeric_limits<std::int32_t>::max() ? high + 1 : high;
    const int drawn = engine::SharedRandom::Get().Range(row.intParams[0], end);
    return std::max(drawn, 0);
}

int SelectionRules::Required(std::int32_t value, std::size_t candidates) {
    // Negatives are cut to 0 before the unsigned cast, where -1 would turn into a huge count. With
    // 2 candidates, a value of 3 gives 2 and -1 gives 0.
    return std::max(0,
                    static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(value, 0)), candidates)));
}

bool SelectionRules::Accepts(const std::optional<std::vector<int>>& selection, int required, std::size_t candidates) {
    static const std::vector<int> none;
    const std::vector<int>& picked = selection ? *selection : none;
    if (picked.size() != static_cast<std::size_t>(required)) return false;
    std::set<int> seen;
    for (const int p : picked) {
        // The sign is tested before the cast for the same reason; a failed insert means a repeated
        // position. With 2 required of 3 candidates, {0, 2} passes while {2, 2} and {0, 3} fail.
        if (p < 0 || static_cast<std::size_t>(p) >= candidates || !seen.insert(p).second) return false;
    }
    return true;
}

std::int32_t SelectionRules::RoleAmount(std::int32_t flat, std::int32_t starPercent, std::int32_t costPercent,
                                        std::int32_t star, std::int32_t cost) {
    // Each part is rounded down by itself. Flat 2, 50 percent of cost 5 and 50 percent of star 3
    // give 2 + 2 + 1 = 5, where rounding the sum would give 6.
    const float costPart = std::floor(static_cast<float>(costPercent) / 100.0f * static_cast<float>(cost));
    const float starPart = std::floor(static_cast<float>(starPercent) / 100.0f * static_cast<float>(star));
    return flat + static_cast<std::int32_t>(costPart) + static_cast<std::int32_t>(starPart);
}

}  // namespace quillfen
