/*
 * Sends a straight projectile and turns its contacts into at most one hit per opponent. Launch
 * spawns the motion, gives it a flight and a collision shape, and ties a record to it through the
 * arrival and contact handlers. Each contact passes through OnCollide, which filters it, records
 * the role and then calls the skill's rule; OnArrive switches the shape off. The handlers run
 * after Launch has returned, so the record carries whatever they need.
 */
#include "battle/skills/shots/PiercingShot.h"

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/StraightColliderProjectileMotion.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/ActionSkill.h"
#include "battle/skills/shots/ShotSupport.h"
#include "engine/core/Log.h"

namespace quillfen {

std::shared_ptr<StraightColliderProjectileMotion> PiercingShot::Launch(ActionSkill& skill, const std::string& path,
                                                                       const Flight& flight, HitRule rule) {
    ProjectileSystem* projectiles = BattleRuntime::GetOptionalSystem<ProjectileSystem>(ProjectileSystem::ClassName);
    if (!projectiles) {
        engine::Log::Error("Skill", "No projectile system: skill " + skill.GetId() + " launches nothing");
        return nullptr;
    }
    if (path.empty()) {
        engine::Log::Error("Skill", "Skill " + skill.GetId() + " names no projectile; nothing launched");
        return nullptr;
    }
    const LogicTransformLerp* from = ShotSupport::CasterTransform(skill);
    if (!from) return nullptr;
    // The cast is unchecked: the ProjectileKind passed to the spawn and the motion type named here
    // must be changed together.
    auto motion = std::static_pointer_cast<StraightColliderProjectileMotion>(
        projectiles->SpawnProjectile(ProjectileKind::StraightColliderPrj, path, *from));
    // The direction is taken once, so a caster that turns afterwards does not bend the shot.
    motion->direction = from->GetForward();
    motion->distance = flight.distance;
    motion->speed = flight.speed;
    motion->lingerMs = flight.lingerMs;

    const engine::Node* view = motion->GetView().Get();
    const SCollisionComponent* description = view ? view->GetComponentInChildren<SCollisionComponent>(true) : nullptr;
    std::shared_ptr<VCollisionShape> shape = description ? description->CreateShape() : nullptr;
    if (shape) {
        shape->enable = true;
        motion->collisionShape = shape;
    } else {
        engine::Log::Error("Skill", "Skill " + skill.GetId() + ": the view \"" + path +
                                        "\" describes no collision shape; the shot hits nothing");
    }

    auto record = std::make_shared<PiercingShot>();
    record->motion_ = motion;
    // Held weakly, so a shot in flight does not keep its skill alive; once the skill is gone,
    // later contacts do nothing.
    record->skill_ = skill.weak_from_this();
    record->rule_ = std::move(rule);
    // Both handlers share the record and thereby keep it alive. The record must hold the motion
    // weakly, since a strong pointer back would form a cycle that frees neither.
    motion->onArrive += [record] { record->OnArrive(); };
    motion->onCollide += [record](const std::shared_ptr<ICollisionRole>& touched) { record->OnCollide(touched); };
    return motion;
}

void PiercingShot::OnArrive() const {
    const std::shared_ptr<StraightColliderProjectileMotion> motion = motion_.lock();
    if (motion && motion->collisionShape) motion->collisionShape->enable = false;
}

void PiercingShot::OnCollide(const std::shared_ptr<ICollisionRole>& touched) {
    const std::shared_ptr<RoleEntity> role = std::dynamic_pointer_cast<RoleEntity>(touched);
    if (!role || HasHit(role)) return;
    const std::shared_ptr<SkillBase> skill = skill_.lock();
    const std::shared_ptr<RoleEntity> caster = skill ? skill->GetOwner() : nullptr;
    // The caster and its allies are passed through and do not count.
    if (!caster || role->GetCamp() == caster->GetCamp()) return;
    // Counted before the role is added, so the first opponent gets 0 and the third gets 2.
    // LongShoot uses this as its exponent.
    const std::size_t earlier = hitRoles_.size();
    // Recorded before the hit, so a hit that fails is not tried again at every step.
    hitRoles_.push_back(role);
    if (rule_) rule_(*skill, *role, earlier);
}

bool PiercingShot::HasHit(const std::shared_ptr<RoleEntity>& role) const {
    for (const std::weak_ptr<RoleEntity>& hit : hitRoles_) {
        // Neither side ordering before the other means both share one control block. This also
        // works for expired entries, without locking them, and the held weak pointer keeps that
        // block from being reused for a new role.
        if (!hit.owner_before(role) && !role.owner_before(hit)) return true;
    }
    return false;
}

}  // namespace quillfen
