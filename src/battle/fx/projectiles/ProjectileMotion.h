// Base of every projectile in flight: the launcher's handlers, the logic
// transform of the projectile's view, an optional collision shape with its
// contact handler, the effect left behind at the end and the flight counters.
// ProjectileSystem owns the motions, ticks them on the 33 ms logic step and
// drops them in the step after Finish; launchers (skills, buffs) write the
// public fields right after the system hands a motion out.
//
// Everything the motion points at is held weakly (its view, its target, the
// battle's systems): a projectile may outlive any of them.
#pragma once

#include <memory>
#include <string>

#include "battle/fx/ILogicTransform.h"
#include "battle/fx/projectiles/MulticastCallback.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "engine/scene/Node.h"

namespace quillfen {

class EffectSystem;
class ICollisionRole;
class IBattleRoles;

class ProjectileMotion {
public:
    virtual ~ProjectileMotion() = default;
    ProjectileMotion(const ProjectileMotion&) = delete;
    ProjectileMotion& operator=(const ProjectileMotion&) = delete;

    // One logic step of `ms` milliseconds (33 in a battle).
    virtual void Tick(int ms) = 0;
    // After every battle system's step; also for a motion finished in this step.
    virtual void LateTick() {}
    // Ends the motion: counters to 0, contacts cleared, done, and the end effect
    // left where the view stands. A second call changes nothing.
    virtual void Finish();

    bool IsDone() const { return done_; }
    // Once per rendered frame: the view follows its logic pose.
    void FrameUpdate();

    // The pooled scene object of the view; empty for a motion without one.
    const engine::NodeHandle& GetView() const { return view_; }
    // Set by the projectile system when it hands the motion out.
    void AttachToBattle(engine::NodeHandle view, std::weak_ptr<EffectSystem> effects,
                        std::weak_ptr<IBattleRoles> roles);

    // Arrival (range, elastic), end of the flight (straight) or a pulse (delay).
    MulticastCallback<> onArrive;
    // The view's logic transform; empty without a view.
    std::weak_ptr<ILogicTransform> logicTransform;
    std::shared_ptr<VCollisionShape> collisionShape;
    // Contacts of the straight kind: one call per touched role, with the role.
    MulticastCallback<const std::shared_ptr<ICollisionRole>&> onCollide;
    // The effect Finish leaves behind; empty means none.
    std::string endEffectPath;
    int elapsedMs = 0;
    int remainingMs = 0;
    int flightMs = 0;

protected:
    ProjectileMotion() = default;
    std::shared_ptr<IBattleRoles> GetBattleRoles() const { return roles_.lock(); }

private:
    bool done_ = false;
    engine::NodeHandle view_;
    std::weak_ptr<EffectSystem> effects_;
    std::weak_ptr<IBattleRoles> roles_;
};

}  // namespace quillfen
