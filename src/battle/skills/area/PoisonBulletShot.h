// PoisonBulletShot: one bullet of the PoisonBullet: the target taken at the
// attack point and the skill. Owned by the bullet's arrival handler only; it
// keeps both weakly. The damage is worked out at the arrival.
#pragma once

#include <memory>

namespace quillfen {

class PoisonBullet;
class RoleEntity;

class PoisonBulletShot {
public:
    // A living target takes parameter 1 + Attack x (1 + AttackPerc) x
    // parameter 2; every other living role of its side within 1.8 of it is
    // poisoned; then the hit effect at the target and the hit sound.
    void OnArrive();

    std::weak_ptr<RoleEntity> target;
    std::weak_ptr<PoisonBullet> skill;
};

}  // namespace quillfen
