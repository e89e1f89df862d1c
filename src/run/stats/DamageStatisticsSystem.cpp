/*
 * Adds up damage per attacker id from the damage event while subscribed between Init and Destroy.
 * A map turns the id into an index into the totals, and reads sort a copy.
 */
#include "run/stats/DamageStatisticsSystem.h"

#include <algorithm>
#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEventKeys.h"

namespace quillfen {

void DamageStatisticsSystem::Init() {
    EventCenter::Instance().AddListener(RoleEventKeys::DamageDealt, this, &DamageStatisticsSystem::OnDamage);
}

void DamageStatisticsSystem::Destroy() {
    EventCenter::Instance().RemoveListener(RoleEventKeys::DamageDealt, this, &DamageStatisticsSystem::OnDamage);
}

void DamageStatisticsSystem::OnDamage(const std::shared_ptr<RoleEntity>& attacker, float amount) {
    if (!attacker) return;
    const RoleEntity& role = *attacker;
    if (role.GetCamp() == Camp::Monster) return;
    const int id = role.GetId();
    // The size is taken before the push, so it is the new entry's index: with two entries, a third
    // attacker gets slot 2. A known id keeps its slot.
    const auto [slot, added] = slotById.try_emplace(id, totals.size());
    if (added) totals.push_back({&role.GetCfg(), 0.0f});
    totals[slot->second].damage += amount;
}

std::vector<DamageStatEntry> DamageStatisticsSystem::GetStatistics() const {
    // Sorting totals itself would break the indexes held in slotById.
    std::vector<DamageStatEntry> entries = totals;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DamageStatEntry& a, const DamageStatEntry& b) { return a.damage > b.damage; });
    return entries;
}

}  // namespace quillfen
