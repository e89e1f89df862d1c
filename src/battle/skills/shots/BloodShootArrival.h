// BloodShootArrival: one BloodShoot shot on its way. It carries the target
// and the hit's damage record, settled when the shot left, and the skill whose
// row gives the hit effect and sound. When the shot arrives the record is
// applied unchanged to a target that still lives.
//
// Made by BloodShoot at each attack point and owned by the projectile's
// arrival handler alone; it keeps the target and the skill weakly.
#pragma once

#include <memory>

namespace quillfen {

class DamageInfo;
class RoleEntity;
class SkillBase;

class BloodShootArrival {
public:
    // Damage, then the hit effect at the target and the hit sound; nothing for a target gone or dead.
    void OnArrive() const;

    std::weak_ptr<RoleEntity> target;
    std::shared_ptr<DamageInfo> damage;
    std::weak_ptr<SkillBase> skill;
};

}  // namespace quillfen
