#include "run/stats/DamageStatisticsSystem.h"

#include <algorithm>
#include <any>
#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEventKeys.h"

namespace quillfen {

void DamageStatisticsSystem::Init() {
    EventCenter::Instance().AddListener(RoleEventKeys::DamageDealt,
                                        EventCallback(this, &DamageStatisticsSystem::OnDamage));
}

void DamageStatisticsSystem::Destroy() {
    EventCenter::Instance().RemoveListener(RoleEventKeys::DamageDealt,
                                           EventCallback(this, &DamageStatisticsSystem::OnDamage));
}

void DamageStatisticsSystem::OnDamage(const EventArgs& args) {
    if (args.size() < 2) return;
    const auto* attacker = std::any_cast<std::shared_ptr<RoleEntity>>(&args[0]);
    const auto* amount = std::any_cast<float>(&args[1]);
    if (!attacker || !*attacker || !amount) return;
    const RoleEntity& role = **attacker;
    if (role.GetCamp() == Camp::Monster) return;
    const int id = role.GetId();
    cfgById.try_emplace(id, &role.GetCfg());
    damageById[id] += *amount;
}

std::vector<DamageStatEntry> DamageStatisticsSystem::GetStatistics() const {
    std::vector<DamageStatEntry> entries;
    entries.reserve(damageById.size());
    for (const auto& [id, damage] : damageById) {
        const auto cfg = cfgById.find(id);
        entries.push_back({cfg == cfgById.end() ? nullptr : cfg->second, damage});
    }
    std::sort(entries.begin(), entries.end(),
              [](const DamageStatEntry& a, const DamageStatEntry& b) { return a.damage > b.damage; });
    return entries;
}

}  // namespace quillfen
