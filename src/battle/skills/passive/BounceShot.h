// BounceShot: one bounce of JumpBullet, fixed at the basic-attack hit and owned
// by the arrival handler of its projectile.
#pragma once

#include <memory>

namespace quillfen {

class RoleEntity;

struct BounceShot {
    std::weak_ptr<RoleEntity> target;  // the enemy the bounce flies to
    float damage = 0.0f;               // before the damage-type bonus, which is read at the arrival
};

}  // namespace quillfen
