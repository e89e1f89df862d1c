// SplitShotCast: what every projectile of one SplitShot cast shares: the
// skill and the damage of each hit, fixed at the attack point (before the
// damage-type bonus and armour, which each arrival applies).
//
// Made by SplitShot at each attack point and shared by the arrival handlers of
// that cast's projectiles, which are its only owners; it keeps the skill weakly.
#pragma once

#include <memory>

namespace quillfen {

class SkillBase;

struct SplitShotCast {
    std::weak_ptr<SkillBase> skill;
    float damage = 0.0f;
};

}  // namespace quillfen
