// PiercingShot: one straight piercing shot of LongShoot, Ultrasonic or
// ShadowBreak on its way, and the launch that sends it. The shot leaves from
// the caster's logic pose along its facing, carrying the collision shape its
// view describes; every role the shape touches is reported by the flight at
// each step, and the shot hands each opponent of the caster to its skill's hit
// rule once, with the number of opponents it hit before. When its distance is
// used up the shape goes off and the shot rests, touching nothing.
//
// Launch makes the record; the motion's two handlers (arrival, contact) are
// its only owners. It keeps the motion, the skill and the roles hit weakly.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillfen {

class ActionSkill;
class ICollisionRole;
class RoleEntity;
class SkillBase;
class StraightColliderProjectileMotion;

class PiercingShot {
public:
    struct Flight {
        float distance = 0.0f;  // world units
        float speed = 0.0f;     // world units per second
        int lingerMs = 0;       // rest after the distance is used up
    };
    // The hit of one opponent: the skill, the role, how many this shot hit before it.
    using HitRule = std::function<void(SkillBase& skill, RoleEntity& role, std::size_t earlierHits)>;

    // Sends the shot of the skill with the view `path`; the motion, or null
    // when nothing could be sent (no projectile system, no path, no caster
    // view: logged). A view without a collision description gives a shot that
    // flies and hits nothing (logged).
    static std::shared_ptr<StraightColliderProjectileMotion> Launch(ActionSkill& skill, const std::string& path,
                                                                    const Flight& flight, HitRule rule);

    // The distance is used up: the shape goes off.
    void OnArrive() const;
    // One role the shape touches.
    void OnCollide(const std::shared_ptr<ICollisionRole>& touched);

private:
    bool HasHit(const std::shared_ptr<RoleEntity>& role) const;

    std::weak_ptr<StraightColliderProjectileMotion> motion_;
    std::vector<std::weak_ptr<RoleEntity>> hitRoles_;
    std::weak_ptr<SkillBase> skill_;
    HitRule rule_;
};

}  // namespace quillfen
