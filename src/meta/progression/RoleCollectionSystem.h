// The player's collection of roles outside the runs: which roles are owned,
// their collection levels and the role cards held toward the next level. A
// lobby system registered after the player currency system; it keeps no copy
// of the collection (the records live in the profile and change through the
// player data system). The battle world asks it for the level of a spawned
// player role, card packs and run settlements add cards through it, the role
// screens read levels and prices and upgrade through it, and roles obtained
// for the first time (owned now, not owned before) wait in a stack for the
// new-role screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class PlayerDataSystem;
class RoleLevelCfg;
class RoleLevelRecord;

class RoleCollectionSystem : public GameSystem, public IInitSystem {
public:
    static constexpr std::string_view ClassName = "RoleCollectionSystem";

    // Takes the player data system from the container and the level rows from the table.
    void Init() override;

    // The player's record of the role key; null when there is none.
    std::shared_ptr<RoleLevelRecord> GetRecord(const std::string& roleKey) const;
    // Owned: a record at level 2 or more, or holding at least one card.
    bool HasRole(const std::string& roleKey) const;
    // The record's level; 0 without a record.
    std::int32_t GetRoleLevel(std::string_view roleKey) const;
    // No upgrade from the level: below 1, past the level rows or past the role's maxLevel
    // (also for a key without a RoleUpgradeCfg row).
    bool IsLevelOutOfRange(const std::string& roleKey, std::int32_t level) const;
    // Cards of an upgrade from the level; at the top, the figure the screens show there.
    std::int32_t GetUpgradeCardCount(const std::string& roleKey, std::int32_t level) const;
    // Gems of an upgrade from the level; 0 when out of range.
    std::int32_t GetUpgradeCost(const std::string& roleKey, std::int32_t level) const;
    // The cards suffice for the next level (gems are not looked at).
    bool CanUpgradeRole(const std::string& roleKey) const;
    // One level up for the cards and gems it costs; a refused upgrade changes
    // nothing. True when the level rose (the upgrade popup asks).
    bool UpgradeRole(const std::string& roleKey);
    // Adds role cards; a role that these cards make owned for the first time is queued and announced.
    void AddRole(const std::string& roleKey, std::int32_t count);
    // The most recently queued new role key, or none.
    std::optional<std::string> PopNewRole();

private:
    PlayerDataSystem& Data() const;

    std::vector<RoleLevelCfg*> levelRows_;
    PlayerDataSystem* playerDataSystem_ = nullptr;
    std::vector<std::string> newRoles_;  // a stack: the back is the top
};

}  // namespace quillfen
