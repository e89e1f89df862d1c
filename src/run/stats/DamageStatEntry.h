// DamageStatEntry: one line of the damage statistics: the attacker's role row
// and the damage it dealt in the battle scene so far. A value handed out by
// DamageStatisticsSystem::GetStatistics.
#pragma once

namespace quillfen {

class RoleCfg;

struct DamageStatEntry {
    const RoleCfg* cfg = nullptr;
    float damage = 0.0f;
};

}  // namespace quillfen
