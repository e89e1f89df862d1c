/*
 * Fires a homing projectile for an answered event and settles the hit when it lands. OnAdd
 * registers for the event, OnObserved picks the target, spawns the shot and prepares its damage,
 * and OnShotArrived runs later from the projectile's arrival callback. That last step is static
 * and works only from the Shot it is given, which is why the shot doesn't need the buff any more.
 */
#include "battle/buffs/triggered/ObserverShoot.h"

#include "battle/buffs/triggered/BuffHandlerGuard.h"
#include "battle/buffs/triggered/ObserverReaction.h"
#include "battle/fx/projectiles/ProjectileSystem.h"
#include "battle/fx/projectiles/RangeProjectileMotion.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/RoleTransformLink.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/BuffCfg.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

// The first two values make the damage and the third raises the start point; the three resources
// are the projectile, the arrival effect and the arrival sound.
constexpr std::size_t EntriesRead = 3;

}  // namespace

void ObserverShoot::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    // The modifier goes on before the row is checked, so a row with missing or short observer
    // cells still changes its stats.
    PropertyChange::OnAdd(role);
    if (!role || !cfg->observer || !ObserverReaction::HasEntries(*this, *cfg->observer, EntriesRead)) return;
    const ObserverData& data = *cfg->observer;
    // Self narrows the registration to the owner's id. The other sources listen to the whole world
    // and leave the camp test to ChooseTarget at each event.
    Observe(this, *role, static_cast<std::int32_t>(data.observerType), data.observerSource == ObserverSource::Self);
}

void ObserverShoot::OnObserved(std::int32_t senderId, const std::shared_ptr<GameEntity>& about) {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner || !cfg->observer) return;
    const ObserverData& data = *cfg->observer;
    const std::shared_ptr<RoleEntity> target = ObserverReaction::ChooseTarget(owner, data, senderId, about);
    if (!target) return;
    BuffHandlerGuard::Run(*this, "shot", [&] {
        IRoleView* from = owner->GetLogicGameObject();
        // Without the two views there is no start to fly from and nothing to home on.
        if (!from || !SkillQueries::HasView(*target)) return;
        ProjectileSystem* projectiles = BattleRuntime::GetOptionalSystem<ProjectileSystem>(ProjectileSystem::ClassName);
        if (!projectiles) {
            engine::Log::Error("Buff", "No projectile system: buff " + id + " shoots nothing");
            return;
        }
        const LogicTransformLerp& transform = from->GetTransform();
        // The third value lifts the start along world y: 1.5 for an owner at (2, 0, 3) starts the
        // shot at (2, 1.5, 3).
        const engine::Vector3 start = transform.GetPosition() + engine::Vector3{0.0f, data.floatParams[2], 0.0f};
        // The cast is unchecked and relies on the RangePrj kind being driven by a
        // RangeProjectileMotion.
        auto motion = std::static_pointer_cast<RangeProjectileMotion>(projectiles->SpawnProjectile(
            ProjectileKind::RangePrj, data.stringParams[0], start, transform.GetRotation()));
        if (const std::shared_ptr<ILogicTransform> view = motion->logicTransform.lock()) {
            view->SetRotation(transform.GetRotation() * engine::Quaternion::Euler(-45.0f, 0.0f, 0.0f));
        }
        motion->SetSpeed(ShotSpeed);
        // The role is held weakly, so a shot in flight doesn't keep it alive. The aim is held
        // strongly because a projectile keeps only a weak reference to its target's transform. The
        // row is a plain pointer and has to outlive the flight.
        Shot shot{cfg, target, std::make_shared<RoleTransformLink>(target), nullptr};
        motion->SetTarget(shot.aim);
        // The owner's values at the launch count, not those at the arrival.
        shot.damage = ObserverReaction::MakeDamage(owner, *cfg);
        // Captures a copy, so the damage must be filled in before this line; a copy taken earlier
        // would carry a null record.
        motion->onArrive += [shot] { OnShotArrived(shot); };
    });
}

void ObserverShoot::OnShotArrived(const Shot& shot) {
    const ObserverData& data = *shot.cfg->observer;
    // A target that died meanwhile takes nothing; one that is gone altogether neither.
    if (const std::shared_ptr<RoleEntity> target = shot.target.lock()) target->TakeDamage(shot.damage);
    // The effect and the sound follow even when the target is dead or gone, at the last pose the
    // aim gives.
    if (IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey)) {
        effects->SpawnEffect(data.stringParams[1], shot.aim->GetPosition(), shot.aim->GetRotation());
    }
    ObserverReaction::PlaySound(data.stringParams[2]);
}

}  // namespace quillfen
