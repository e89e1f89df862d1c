/*
 * Splits a ranged basic attack into a launch and an arrival. The attack point fixes the target and
 * the damage record, lets the onAttack handlers run, and then sends the shot from the owner's
 * view. The arrival handler carries the record and weak references to skill and target, and
 * resolves the hit only if both still exist and the target lives.
 */
#include "battle/skills/core/ProjectileAttack.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void ProjectileAttack::OnAttackPoint() {
    const std::shared_ptr<RoleEntity> target = CurrentTarget();
    const std::shared_ptr<DamageInfo> info = CreateAttackDamage();
    onAttack.Invoke();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    IRoleView* from = owner ? owner->GetLogicGameObject() : nullptr;
    // A living target without a view has no transform to home on: nothing is launched.
    if (from && SkillQueries::IsAlive(target) && SkillQueries::HasView(*target)) {
        const LogicTransformLerp& transform = from->GetTransform();
        HomingLaunch::Shot shot;
        // The path is read only when there is something to launch, so a missing entry raises its
        // SkillDataError here and not on a swing without a target.
        shot.path = SkillParams::Text(*this, 0);
        shot.position = transform.GetPosition() + HomingLaunch::StartOffset;
        shot.spawnRotation = transform.GetRotation();
        shot.facing = transform.GetRotation() * HomingLaunch::Pitch();
        shot.speed = Speed;
        shot.endEffectPath = GetHitEffectPath();
        shot.target = target;
        // Held weakly so that a shot in flight does not prolong the skill's life; if the skill is
        // gone at the arrival, the shot ends without a hit.
        std::weak_ptr<AttackSkill> self = weak_from_this();
        std::weak_ptr<RoleEntity> aimed = target;
        HomingLaunch::Launch(*this, shot, [self, aimed, info] {
            if (const auto skill = std::static_pointer_cast<ProjectileAttack>(self.lock())) {
                skill->OnProjectileArrived(aimed.lock(), info);
            }
        });
    }
    AttackSkill::OnAttackPoint();
}

void ProjectileAttack::OnProjectileArrived(const std::shared_ptr<RoleEntity>& target,
                                           const std::shared_ptr<DamageInfo>& info) {
    // The attacker is not asked: a shot of a role that died meanwhile still lands.
    if (!SkillQueries::IsAlive(target)) return;
    ResolveHit(info, target);
}

}  // namespace quillfen
