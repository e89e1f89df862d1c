// SplashShot: one shot of the splash basic attack, fixed at its attack point
// and owned by the arrival handler of its projectile.
#pragma once

#include <memory>

namespace quillfen {

class DamageInfo;
class RoleEntity;

struct SplashShot {
    std::weak_ptr<RoleEntity> target;     // the attacker's target at the attack point
    std::shared_ptr<DamageInfo> hitInfo;  // the main hit
    float splashRadius = 0.0f;            // world units, around the attacker
    float splashDamage = 0.0f;            // each splash hit, before the victim's defence
};

}  // namespace quillfen
