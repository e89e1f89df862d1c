/*
 * Answers questions about owned roles and carries out upgrades and card gains. Reads go through
 * GetRecord to the profile's records, and changes go back through the player data system. Level
 * limits and prices come from RoleLevelRules, fed with the level rows cached in Init and the
 * role's own upgrade row. The only state kept here about the player is the stack of new roles
 * waiting to be shown.
 */
#include "meta/progression/RoleCollectionSystem.h"

#include <stdexcept>

#include "config/RoleLevelCfg.h"
#include "config/RoleLevelRules.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/IAnalytics.h"
#include "core/ISystemContainer.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/ProgressionServices.h"

namespace quillfen {

void RoleCollectionSystem::Init() {
    playerDataSystem_ = GetContext() ? GetContext()->Get<PlayerDataSystem>() : nullptr;
    if (!playerDataSystem_)
        throw std::logic_error("RoleCollectionSystem needs the PlayerDataSystem registered before it");
    levelRows_ = ConfigTables::GetAll<RoleLevelCfg>();
}

PlayerDataSystem& RoleCollectionSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("RoleCollectionSystem used before Init");
    return *playerDataSystem_;
}

std::shared_ptr<RoleLevelRecord> RoleCollectionSystem::GetRecord(const std::string& roleKey) const {
    const auto& records = Data().GetRoleLevels();
    const auto found = records.find(roleKey);
    return found == records.end() ? nullptr : found->second;
}

bool RoleCollectionSystem::HasRole(const std::string& roleKey) const {
    const auto record = GetRecord(roleKey);
    // Level 2 is enough without cards because an upgrade may use up the last of them: a level 1
    // role with 5 cards and an upgrade taking 5 ends at level 2 with 0 cards, still owned.
    return record && (record->level >= 2 || record->count >= 1);
}

std::int32_t RoleCollectionSystem::GetRoleLevel(std::string_view roleKey) const {
    const auto record = GetRecord(std::string(roleKey));
    return record ? record->level : 0;
}

bool RoleCollectionSystem::IsLevelOutOfRange(const std::string& roleKey, std::int32_t level) const {
    return RoleLevelRules::IsLevelOutOfRange(level, levelRows_.size(), ConfigTables::Get<RoleUpgradeCfg>(roleKey));
}

std::int32_t RoleCollectionSystem::GetUpgradeCardCount(const std::string& roleKey, std::int32_t level) const {
    return RoleLevelRules::UpgradeCardCount(levelRows_, ConfigTables::Get<RoleUpgradeCfg>(roleKey), level);
}

std::int32_t RoleCollectionSystem::GetUpgradeCost(const std::string& roleKey, std::int32_t level) const {
    return RoleLevelRules::UpgradeCost(levelRows_, ConfigTables::Get<RoleUpgradeCfg>(roleKey), level);
}

bool RoleCollectionSystem::CanUpgradeRole(const std::string& roleKey) const {
    const auto record = GetRecord(roleKey);
    // The range check comes first because the card count at the top level is only a display
    // figure, not the price of a real upgrade.
    if (!record || IsLevelOutOfRange(roleKey, record->level)) return false;
    return record->count >= GetUpgradeCardCount(roleKey, record->level);
}

bool RoleCollectionSystem::UpgradeRole(const std::string& roleKey) {
    PlayerCurrencySystem* currency = GetContext() ? GetContext()->Get<PlayerCurrencySystem>() : nullptr;
    const auto record = GetRecord(roleKey);
    // Every refusal happens before the first change, so gems are never spent without the cards to
    // match.
    if (!currency || !record || IsLevelOutOfRange(roleKey, record->level)) return false;
    const std::int32_t cost = GetUpgradeCost(roleKey, record->level);
    if (!currency->HasEnoughGems(cost)) return false;
    // Cost and card count are both taken for the current level, before RaiseRoleLevel moves it.
    const std::int32_t cards = GetUpgradeCardCount(roleKey, record->level);
    if (record->count < cards) return false;
    currency->SpendGems(cost);
    Data().RemoveRoleCards(roleKey, cards);
    Data().RaiseRoleLevel(roleKey);
    if (IAnalytics* analytics = IAnalytics::In(GetContext(), "UpgradeRole")) analytics->UpgradeRole(roleKey, record->level);
    return true;
}

void RoleCollectionSystem::AddRole(const std::string& roleKey, std::int32_t count) {
    // A role is new to the player when it was not owned before these cards: every role of the
    // table has a record from the start (level 1, no cards), so the record alone says nothing.
    const bool ownedBefore = HasRole(roleKey);
    Data().AddRoleCards(roleKey, count);
    // Ownership is compared on both sides of the add: a level 1 role going from 0 to 3 cards is
    // queued, one going from 3 to 6 is not.
    if (!ownedBefore && HasRole(roleKey)) newRoles_.push_back(roleKey);
    // Tests the stack rather than this role, so adding cards to an owned role can still bring up
    // one that was waiting.
    if (newRoles_.empty()) return;
    ProgressionServices* services = ProgressionServices::In(GetContext(), "ShowNewRole");
    // Without the screen the roles wait in the stack, for a screen that opens later.
    if (!services || services->IsNewRoleScreenOpen()) return;
    // One role is shown per call, the newest first; the others stay queued. The stack was found
    // non-empty above, so a value is present.
    const std::optional<std::string> shown = PopNewRole();
    services->ShowNewRole(*shown);
}

std::optional<std::string> RoleCollectionSystem::PopNewRole() {
    if (newRoles_.empty()) return std::nullopt;
    std::string top = std::move(newRoles_.back());
    newRoles_.pop_back();
    return top;
}

}  // namespace quillfen
