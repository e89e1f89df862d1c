// SnipingArrival: one Sniping shot on its way: its target, the skill, and the
// damage fixed when the shot left (before the damage-type bonus, the critical
// and armour). On arrival at a living target the hit is built from the
// caster's values of that moment, ignores all of the target's positive
// defence and rolls its own critical with 50 points more critical chance.
//
// Made by Sniping at each attack point and owned by the projectile's arrival
// handler alone; it keeps the target and the skill weakly.
#pragma once

#include <memory>

namespace quillfen {

class RoleEntity;
class SkillBase;

class SnipingArrival {
public:
    static constexpr float CriticalBonus = 50.0f;
    static constexpr float IgnorePerc = 1.0f;

    // One draw from the shared random source per hit on a living target; none otherwise.
    void OnArrive() const;

    std::weak_ptr<RoleEntity> target;
    std::weak_ptr<SkillBase> skill;
    float damage = 0.0f;
};

}  // namespace quillfen
