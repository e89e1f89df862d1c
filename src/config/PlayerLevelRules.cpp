/*
 * Turns an experience total into a level and into the progress within that level. LevelFromExp
 * compares neighbouring rows and so depends on their order, while the other two methods find rows
 * by level number through ExpOfLevel. Nothing is kept between calls, and the rows must not contain
 * null pointers.
 */
#include "config/PlayerLevelRules.h"

#include <string>

#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view kChannel = "Config";

// E(level): the exp of the row of that level; 0 when there is none (logged).
std::int32_t ExpOfLevel(std::span<PlayerExpCfg* const> rows, std::int32_t level) {
    // The search goes by the level field, not by position; if a level appears twice, the first row
    // counts.
    for (const PlayerExpCfg* row : rows) {
        if (row->level == level) {
            return row->exp;
        }
    }
    engine::Log::Warning(kChannel, std::string("no PlayerExpCfg row of level ") + std::to_string(level));
    return 0;
}

}  // namespace

std::int32_t PlayerLevelRules::LevelFromExp(std::span<PlayerExpCfg* const> rows, std::int32_t totalExp) {
    if (rows.empty()) {
        engine::Log::Warning(kChannel, "empty PlayerExpCfg: level 1");
        return 1;
    }
    if (totalExp < rows.front()->exp) {
        return rows.front()->level;
    }
    if (totalExp >= rows.back()->exp) {
        return rows.back()->level;
    }
    // With exp 100, 250 and 450 for levels 1 to 3, a total of 100 already gives level 2, and 250
    // gives level 3.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1]->exp <= totalExp && totalExp < rows[i]->exp) {
            return rows[i]->level;
        }
    }
    // Only an out-of-order curve gets here.
    engine::Log::Warning(kChannel, "PlayerExpCfg exp does not rise; the last level is used");
    return rows.back()->level;
}

std::int32_t PlayerLevelRules::ExpNeeded(std::span<PlayerExpCfg* const> rows, std::int32_t level) {
    if (level <= 1) {
        return ExpOfLevel(rows, 1);
    }
    // With E(1) = 100 and E(2) = 250, level 2 needs 150. A missing row counts as 0, so without row
    // 1 the result would be 250.
    return ExpOfLevel(rows, level) - ExpOfLevel(rows, level - 1);
}

std::int32_t PlayerLevelRules::ExpWithinLevel(std::span<PlayerExpCfg* const> rows, std::int32_t level,
                                              std::int32_t totalExp) {
    if (level <= 1) {
        return totalExp;
    }
    // Not capped at ExpNeeded: on the last level the result keeps growing with the total.
    return totalExp - ExpOfLevel(rows, level - 1);
}

}  // namespace quillfen
