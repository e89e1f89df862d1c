// TargetSelector: a role's current target and how it is chosen: the nearest
// enemy within attack range, except that an enemy in range that is taunting is
// taken at once. At a fight's start it also picks the enemy a blinking role
// teleports to and the landing point beside it.
//
// Made at the role's first spawn and owned by it (RoleEntity::targetSelector);
// it keeps the target weakly. The behaviour states and the skills call it.
#pragma once

#include <memory>

#include "battle/role/IBattleWorld.h"
#include "engine/math/Vector.h"

namespace quillfen {

class RoleEntity;

class TargetSelector {
public:
    explicit TargetSelector(RoleEntity& owner) : owner_(&owner) {}

    std::shared_ptr<RoleEntity> GetTarget() const { return target_.lock(); }
    // The target while it lives, without taking a share of it (for reads within the caller's step); else null.
    RoleEntity* PeekTarget() const { return target_.expired() ? nullptr : targetPeek_; }
    void SetTarget(const std::shared_ptr<RoleEntity>& target) {
        target_ = target;
        targetPeek_ = target.get();
    }

    // Chooses and stores a new target (none when no enemy is strictly within range); true when found.
    bool FindTargetInRange();
    // The target is alive and at most the attack range away.
    bool IsTargetInRange() const;
    // The world's list of the opposing camp (not a copy); throws "类型报错" for a role of no side.
    const IBattleWorld::RoleList& GetEnemies() const;
    // The farthest enemy in the owner's board row, else the farthest of all; never a blinker. Target unchanged.
    std::shared_ptr<RoleEntity> FindBlinkTarget() const;
    // The landing point beside the target; false for no target, no view, a dead
    // target ((0, 0, 0) then) or no free cell ((-999, -999, -999) then).
    bool GetBlinkPosition(const std::shared_ptr<RoleEntity>& target, engine::Vector3& position) const;
    // The free cell nearest to the target's cell, searched from the owner's side.
    engine::Vector3 GetBlinkLandingPosition(const RoleEntity& target) const;

private:
    RoleEntity* owner_;
    std::weak_ptr<RoleEntity> target_;
    RoleEntity* targetPeek_ = nullptr;  // what target_ points to; read only while target_ has not expired
};

}  // namespace quillfen
