/*
 * Runs the splash attack in two stages joined by a SplashShot. The attack point fills it with the
 * target, the main hit's record and the splash figures, and the projectile's arrival handler keeps
 * a copy. At the arrival the main hit comes first, then the splash around the attacker, then the
 * extra onHit. A main target that is dead or gone by then cancels all three.
 */
#include "battle/skills/core/SputteringAttack.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void SputteringAttack::OnAttackPoint() {
    SplashShot shot;
    const std::shared_ptr<RoleEntity> target = CurrentTarget();
    shot.target = target;
    shot.hitInfo = CreateAttackDamage();
    onAttack.Invoke();
    // Both figures are read after onAttack, unlike the main hit's record, and even when nothing
    // will be launched, so a bad entry 2 or 3 raises its error on a swing without a target too.
    shot.splashDamage = ScaleByAttack(0.0f, SkillParams::Float(*this, 2));
    shot.splashRadius = SkillParams::Float(*this, 3);
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    IRoleView* from = owner ? owner->GetLogicGameObject() : nullptr;
    if (from && SkillQueries::IsAlive(target) && SkillQueries::HasView(*target)) {
        const LogicTransformLerp& transform = from->GetTransform();
        HomingLaunch::Shot launch;
        launch.path = SkillParams::Text(*this, 0);
        launch.position = transform.GetPosition() + HomingLaunch::StartOffset;
        launch.spawnRotation = transform.GetRotation();
        launch.facing = transform.GetRotation() * HomingLaunch::Pitch();
        launch.speed = Speed;
        launch.endEffectPath = GetHitEffectPath();
        launch.target = target;
        std::weak_ptr<AttackSkill> self = weak_from_this();
        // The shot is captured by value because the local one ends with this method; several shots
        // can fly at once, each with its own figures.
        HomingLaunch::Launch(*this, launch, [self, shot] {
            if (const auto skill = std::static_pointer_cast<SputteringAttack>(self.lock())) {
                skill->OnProjectileArrived(shot);
            }
        });
    }
    AttackSkill::OnAttackPoint();
}

void SputteringAttack::OnProjectileArrived(const SplashShot& shot) {
    const std::shared_ptr<RoleEntity> target = shot.target.lock();
    if (!SkillQueries::IsAlive(target)) return;
    ResolveHit(shot.hitInfo, target);
    Splash(shot, target);
    // A JumpBullet on the same role listens to this hook, so this call can give it another roll
    // for a bounce.
    onHit.Invoke();
}

void SputteringAttack::Splash(const SplashShot& shot, const std::shared_ptr<RoleEntity>& mainTarget) {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    // An attacker whose view left the scene during the flight has no centre to splash around.
    const std::optional<engine::Vector3> centre = owner ? SkillQueries::PositionOf(*owner) : std::nullopt;
    if (!centre) return;
    // Opponents are chosen by the attacker's camp at the arrival, not at the launch.
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!role || role == mainTarget || role->IsDead()) continue;
        const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
        if (!position) continue;
        // The edge counts as inside: with a radius of 3, a role at exactly 3 is hit and one at 3.1
        // is not. Written as a negated test, it also skips a distance that is not a number.
        if (!(engine::Vector3::Distance(*position, *centre) <= shot.splashRadius)) continue;
        // Each victim gets a record of its own, so nothing TakeDamage writes into one carries over
        // to the next.
        auto splash = std::make_shared<DamageInfo>(owner);
        splash->amount = shot.splashDamage;
        role->TakeDamage(splash);
    }
}

}  // namespace quillfen
