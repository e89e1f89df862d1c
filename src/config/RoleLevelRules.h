// RoleLevelRules: the rules of role collection levels fixed by the role level
// and upgrade tables: growth of a modifier at a level, whether a level is out
// of range, and the gem price and cards of an upgrade. Pure functions over
// rows; called by role properties, the role collection and the role screens.
#pragma once

#include <cstdint>
#include <span>

#include "config/RoleLevelCfg.h"
#include "config/RoleUpgradeCfg.h"

namespace quillfen {

class RoleLevelRules {
public:
    RoleLevelRules() = delete;

    // round-half-to-even(value x level / maxLevel) in 32-bit float, with no cap
    // at maxLevel. A maxLevel of 0 or below gives no growth (logged).
    static std::int32_t LevelGrowth(float value, std::int32_t level, std::int32_t maxLevel);
    // The same with the role's upgrade row; a missing row gives no growth (logged).
    static std::int32_t LevelGrowth(float value, std::int32_t level, const RoleUpgradeCfg* upgrade);

    // Out of range: level < 1, above the number of level rows, or above maxLevel.
    // A missing upgrade row counts as out of range (logged).
    static bool IsLevelOutOfRange(std::int32_t level, std::size_t levelRowCount, const RoleUpgradeCfg* upgrade);
    // The level a role ends at: an upgrade is sold from every level that is not out of range, so the top is
    // one above the last of them (shown as MAX). Without level rows nothing is sold, yet a saved level is not
    // lowered for a missing table: the top is then one above maxLevel.
    static std::int32_t TopLevel(std::size_t levelRowCount, const RoleUpgradeCfg& upgrade);
    // Gems of an upgrade from `level`: upgradeCost of row level - 1; 0 when out of range.
    static std::int32_t UpgradeCost(std::span<RoleLevelCfg* const> levels, const RoleUpgradeCfg* upgrade,
                                    std::int32_t level);
    // Cards of an upgrade from `level`: upgradeCards of row level - 1; when out of
    // range, of row min(maxLevel, rows - 1). 0 without rows or upgrade row.
    static std::int32_t UpgradeCardCount(std::span<RoleLevelCfg* const> levels, const RoleUpgradeCfg* upgrade,
                                         std::int32_t level);
};

}  // namespace quillfen
