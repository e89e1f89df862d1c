/*
 * Computes stat growth and upgrade prices from the level rows and the role's upgrade row.
 * UpgradeCost and UpgradeCardCount both rely on IsLevelOutOfRange to guard the index level - 1,
 * but outside the range the first gives 0 and the second falls back to another row. TopLevel works
 * from the same two limits, so it must change together with that check.
 */
#include "config/RoleLevelRules.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/RoundHalfEven.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "Config";
}

std::int32_t RoleLevelRules::LevelGrowth(float value, std::int32_t level, std::int32_t maxLevel) {
    if (maxLevel <= 0) {
        engine::Log::Warning(kChannel, std::string("maxLevel ") + std::to_string(maxLevel) + " gives no level growth");
        return 0;
    }
    // A value of 5 at level 1 of 2 gives 2.5, which rounds to 2, while 7 gives 3.5, which rounds
    // to 4.
    const float scaled = value * static_cast<float>(level);
    return RoundHalfEven(scaled / static_cast<float>(maxLevel));
}

std::int32_t RoleLevelRules::LevelGrowth(float value, std::int32_t level, const RoleUpgradeCfg* upgrade) {
    if (upgrade == nullptr) {
        engine::Log::Warning(kChannel, "no RoleUpgradeCfg row: no level growth");
        return 0;
    }
    return LevelGrowth(value, level, upgrade->maxLevel);
}

bool RoleLevelRules::IsLevelOutOfRange(std::int32_t level, std::size_t levelRowCount, const RoleUpgradeCfg* upgrade) {
    if (upgrade == nullptr) {
        engine::Log::Warning(kChannel, "no RoleUpgradeCfg row: the level counts as out of range");
        return true;
    }
    // The first test ends the expression for levels below 1, so the unsigned cast sees only
    // positive numbers.
    return level < 1 || static_cast<std::size_t>(level) > levelRowCount || level > upgrade->maxLevel;
}

std::int32_t RoleLevelRules::TopLevel(std::size_t levelRowCount, const RoleUpgradeCfg& upgrade) {
    // 64 bits keep last + 1 from overflowing when maxLevel is the largest 32-bit number. A
    // maxLevel of 20 with 10 rows gives 11; a maxLevel of 0 gives 1.
    std::int64_t last = std::max<std::int64_t>(upgrade.maxLevel, 0);
    if (levelRowCount > 0) last = std::min<std::int64_t>(last, static_cast<std::int64_t>(levelRowCount));
    return static_cast<std::int32_t>(std::min<std::int64_t>(last + 1, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t RoleLevelRules::UpgradeCost(std::span<RoleLevelCfg* const> levels, const RoleUpgradeCfg* upgrade,
                                         std::int32_t level) {
    if (IsLevelOutOfRange(level, levels.size(), upgrade)) {
        return 0;
    }
    return levels[static_cast<std::size_t>(level - 1)]->upgradeCost;
}

std::int32_t RoleLevelRules::UpgradeCardCount(std::span<RoleLevelCfg* const> levels, const RoleUpgradeCfg* upgrade,
                                              std::int32_t level) {
    if (levels.empty() || upgrade == nullptr) {
        engine::Log::Warning(kChannel, "no role level rows or no RoleUpgradeCfg row: no upgrade cards");
        return 0;
    }
    if (!IsLevelOutOfRange(level, levels.size(), upgrade)) {
        return levels[static_cast<std::size_t>(level - 1)]->upgradeCards;
    }
    const std::int32_t last = static_cast<std::int32_t>(levels.size()) - 1;
    // With ten rows, maxLevel 5 gives index 5, the sixth row, and maxLevel 20 gives index 9, the
    // last. The empty check above keeps `last` at 0 or more; std::clamp needs a low bound that is
    // not above the high one.
    const std::int32_t index = std::clamp(std::min(upgrade->maxLevel, last), 0, last);
    return levels[static_cast<std::size_t>(index)]->upgradeCards;
}

}  // namespace quillfen
