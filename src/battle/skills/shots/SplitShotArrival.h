// SplitShotArrival: one projectile of a SplitShot cast on its way: the role it
// flies to and the record of its cast. On arrival it hurts that role alone
// (the cast's damage with the caster's bonus and penetration of that moment),
// shows the row's hit effect on it and plays the hit sound, also on a role
// that died meanwhile (whose damage then changes nothing).
//
// Made by SplitShot, one per projectile, and owned by that projectile's arrival
// handler; it keeps the victim weakly and shares the cast record.
#pragma once

#include <memory>

#include "battle/skills/shots/SplitShotCast.h"

namespace quillfen {

class RoleEntity;

class SplitShotArrival {
public:
    void OnArrive() const;

    std::weak_ptr<RoleEntity> victim;
    std::shared_ptr<const SplitShotCast> cast;
};

}  // namespace quillfen
