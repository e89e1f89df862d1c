// DamageStatisticsSystem: totals, for one battle scene, the damage dealt by
// every attacker that is not an enemy, and hands the totals out largest first.
// Nothing in the battle registers it (the damage panel keeps its own totals);
// whoever does registers it in a container and runs its init and destroy
// hooks, between which it listens to the roles' damage event.
#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "run/stats/DamageStatEntry.h"

namespace quillfen {

class RoleCfg;
class RoleEntity;

class DamageStatisticsSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "DamageStatisticsSystem";

    void Init() override;
    void Destroy() override;

    // [0] the attacker (std::shared_ptr<RoleEntity>), [1] the amount (float).
    // Enemy attackers are left out; arguments of other types are ignored.
    void OnDamage(const std::shared_ptr<RoleEntity>& attacker, float amount);
    // One entry per attacker, largest total first; equal totals keep the order in
    // which their attackers first dealt damage, so rows never swap between reads.
    std::vector<DamageStatEntry> GetStatistics() const;

private:
    std::unordered_map<int, std::size_t> slotById;
    std::vector<DamageStatEntry> totals;  // in first-hit order
};

}  // namespace quillfen
