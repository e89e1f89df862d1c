/*
 * Lets a basic-attack hit jump on to a second enemy. Activation hooks OnAttackHit onto the owner's
 * attack; each hit then reads its parameters, rolls the chance, picks the living opponent nearest
 * to the role that was targeted, and launches a homing shot from there. The damage base is fixed
 * at the hit and travels in a BounceShot, while the damage record is built only at the arrival.
 */
#include "battle/skills/passive/JumpBullet.h"

#include <optional>

#include "battle/role/DamageInfo.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "engine/core/Random.h"

namespace quillfen {

void JumpBullet::Activate() {
    PassiveSkill::Activate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onHit.Add(Delegate<void()>(this, &JumpBullet::OnAttackHit));
    // The camp saved here decides who counts as an opponent for later bounces, even if the owner's
    // camp changes after the activation.
    if (const std::shared_ptr<RoleEntity> owner = GetOwner()) ownerCamp = owner->GetCamp();
}

void JumpBullet::Deactivate() {
    PassiveSkill::Deactivate();
    if (SkillBase* attack = OwnerAttackSkill()) {
        // Removal works by an equal delegate, so object and method must match those given to Add
        // in Activate.
        attack->onHit.Remove(Delegate<void()>(this, &JumpBullet::OnAttackHit));
    }
}

void JumpBullet::OnAttackHit() {
    Guarded("JumpBullet hit", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        const std::shared_ptr<RoleEntity> from = OwnerTarget();
        // The view is checked here because its transform is dereferenced further down as the start
        // of the bounce.
        if (!owner || !SkillQueries::IsAlive(from) || !SkillQueries::HasView(*from)) return;
        const std::string path = SkillParams::Text(*this, 0);
        const float chance = SkillParams::Float(*this, 1);
        BounceShot shot;
        shot.damage = ScaleByAttack(0.0f, SkillParams::Float(*this, 2));
        const float range = SkillParams::Float(*this, 3);
        // The chance is in percent: with 30, a roll of 12 goes on and a roll of 45 ends here. All
        // parameters are read before the roll, so a bad entry is reported whatever the roll.
        if (engine::SharedRandom::Get().Range(0.0f, 100.0f) > chance) return;

        const LogicTransformLerp& start = from->GetLogicGameObject()->GetTransform();
        float best = range;
        std::shared_ptr<RoleEntity> bounceTarget;
        engine::Vector3 bouncePosition{};
        for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, ownerCamp)) {
            if (!role || role == from || role->IsDead()) continue;
            const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
            if (!position) continue;
            const float distance = engine::Vector3::Distance(start.GetPosition(), *position);
            // Best starts at the range and shrinks, so one test serves both reach and nearness.
            // With range 5 and distances 5, 4, 3, 3, the first is out of reach, the third role
            // wins, and the equal fourth does not replace it.
            if (distance < best) {
                best = distance;
                bounceTarget = role;
                bouncePosition = *position;
            }
        }
        if (!bounceTarget) return;
        shot.target = bounceTarget;

        HomingLaunch::Shot launch;
        launch.path = path;
        launch.position = start.GetPosition() + HomingLaunch::StartOffset;
        launch.spawnRotation = start.GetRotation();
        const engine::Vector3 direction = bouncePosition - launch.position;
        // A zero vector has no direction to normalise, so a target exactly at the raised start
        // point gets the identity rotation.
        const engine::Quaternion toward = direction.SqrMagnitude() == 0.0f
                                              ? engine::Quaternion::Identity()
                                              : engine::Quaternion::LookRotation(direction.Normalized());
        launch.facing = toward * HomingLaunch::Pitch();
        launch.speed = Speed;
        launch.endEffectPath = GetHitEffectPath();
        launch.target = bounceTarget;
        std::weak_ptr<PassiveSkill> self = weak_from_this();
        HomingLaunch::Launch(*this, launch, [self, shot] {
            if (const auto skill = std::static_pointer_cast<JumpBullet>(self.lock())) skill->OnBounceArrived(shot);
        });
    });
}

// The damage goes straight to the target, without ResolveHit and without raising onHit here, so a
// bounce does not itself set off another one.
void JumpBullet::OnBounceArrived(const BounceShot& shot) {
    const std::shared_ptr<RoleEntity> target = shot.target.lock();
    if (!SkillQueries::IsAlive(target)) return;
    const std::shared_ptr<DamageInfo> info = CreateDamageInfo(shot.damage);
    PlayHitSound();
    target->TakeDamage(info);
}

}  // namespace quillfen
