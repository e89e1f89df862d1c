// DamageInfo: one hit from an attacker to a target. Made on the heap by the
// attacking skill or buff and passed around as a shared pointer, so the
// attacker, the target, the hooks and the caller all see and change the same
// record; nothing keeps it after the hit. It refers to the two roles weakly.
#pragma once

#include <memory>

#include "battle/role/DamageType.h"
#include "core/CallbackList.h"

namespace quillfen {

class RoleEntity;

class DamageInfo {
public:
    explicit DamageInfo(const std::shared_ptr<RoleEntity>& attackerRole) : attacker(attackerRole) {}

    std::shared_ptr<RoleEntity> GetAttacker() const { return attacker.lock(); }
    std::shared_ptr<RoleEntity> GetTarget() const { return target.lock(); }

    std::weak_ptr<RoleEntity> attacker;  // may be empty (no attacker)
    std::weak_ptr<RoleEntity> target;    // set by TakeDamage
    bool targetDead = false;
    float amount = 0.0f;  // raised by a critical, then scaled by the target's defence
    DamageType damageType = DamageType::Physical;
    bool suppressDamagedCallback = false;  // TakeDamage skips the target's onDamaged
    bool suppressHitCallback = false;      // CheckHit skips the target's onHit
    bool isCritical = false;
    bool isDodged = false;
    float ignore = 0.0f;           // flat defence ignored
    float ignorePerc = 0.0f;       // fraction of the remaining positive defence ignored (1 = all)
    float accuracy = 0.0f;         // taken off the target's Dodge chance
    float critical = 0.0f;         // critical chance in percent
    float criticalDamage = 0.0f;   // a critical multiplies the amount by 1 + this
    bool suppressHitBuff = false;  // TakeDamage adds no on-hit buff
};

// The hooks that carry a hit (a role's onHit and onDamaged, a skill's
// onBeforeHit and onAfterHit): every handler gets the hit's record itself, so
// a handler of another shape does not compile.
using DamageHook = CallbackList<void(const std::shared_ptr<DamageInfo>&)>;

}  // namespace quillfen
