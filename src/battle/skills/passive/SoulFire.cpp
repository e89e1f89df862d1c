/*
 * Lets the owner's basic attack release extra homing projectiles at random opponents. OnAttack
 * draws the chance, collects the living opponents in reach, and launches at distinct ones among
 * them. Each launch leaves behind a handler that calls OnProjectileArrived, where the damage is
 * worked out and dealt. Skill and target are held weakly in between, so either may be gone by the
 * arrival.
 */
#include "battle/skills/passive/SoulFire.h"

#include <optional>
#include <vector>

#include "battle/role/DamageInfo.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "engine/core/Random.h"

namespace quillfen {

void SoulFire::Activate() {
    PassiveSkill::Activate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onAttack.Add(Delegate<void()>(this, &SoulFire::OnAttack));
}

void SoulFire::Deactivate() {
    PassiveSkill::Deactivate();
    if (SkillBase* attack = OwnerAttackSkill()) attack->onAttack.Remove(Delegate<void()>(this, &SoulFire::OnAttack));
}

void SoulFire::OnAttack() {
    // The roll comes first and is drawn on every strike.
    const float roll = engine::SharedRandom::Get().Range(0.0f, 1.0f);
    Guarded("SoulFire strike", [this, roll] {
        // A roll equal to the chance still fires: with parameter 0 at 0.3, a roll of 0.3 goes on
        // and 0.31 stops here.
        if (roll > SkillParams::Float(*this, 0)) return;
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        IRoleView* view = owner ? owner->GetLogicGameObject() : nullptr;
        if (!view) return;
        const LogicTransformLerp& from = view->GetTransform();
        // An attack range of 4 reaches out to 5.4 world units, measured from the owner's position
        // at the strike.
        const float limit = owner->GetPropertyValue(PropertyId::AttackRange) * RangeFactor;
        std::vector<std::shared_ptr<RoleEntity>> candidates;
        for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
            if (!role || role->IsDead()) continue;
            const std::optional<engine::Vector3> position = SkillQueries::PositionOf(*role);
            if (position && engine::Vector3::Distance(*position, from.GetPosition()) <= limit) {
                candidates.push_back(role);
            }
        }
        for (int i = 0; i < SkillParams::Int(*this, 1); ++i) {
            // With fewer opponents in reach than projectiles, the remaining passes do nothing: 3
            // projectiles and 2 candidates make 2 launches.
            if (candidates.empty()) continue;
            // The draw is used directly as an index, so this relies on the integer Range leaving
            // out its upper bound, here the number of candidates.
            const auto index = static_cast<std::size_t>(
                engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
            const std::shared_ptr<RoleEntity> target = candidates[index];
            HomingLaunch::Shot launch;
            launch.path = SkillParams::Text(*this, 2);
            launch.position = from.GetPosition() + HomingLaunch::StartOffset;
            launch.spawnRotation = from.GetRotation();
            launch.facing = from.GetRotation() * HomingLaunch::Pitch();
            launch.speed = Speed;
            launch.endEffectPath = GetHitEffectPath();
            launch.target = target;
            // The handler must not own the skill or the target, or a projectile in flight would
            // keep them alive. It locks both on arrival and does nothing if the skill is gone.
            std::weak_ptr<PassiveSkill> self = weak_from_this();
            std::weak_ptr<RoleEntity> aimed = target;
            HomingLaunch::Launch(*this, launch, [self, aimed] {
                if (const auto skill = std::static_pointer_cast<SoulFire>(self.lock())) {
                    skill->OnProjectileArrived(aimed.lock());
                }
            });
            // Removing the chosen role keeps a later pass of this volley from drawing it again.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        }
    });
}

void SoulFire::OnProjectileArrived(const std::shared_ptr<RoleEntity>& target) {
    if (!SkillQueries::IsAlive(target)) return;
    // Base 0 and ratio 1 give the owner's plain attack, read now and not at launch, so a change
    // made during the flight counts.
    target->TakeDamage(CreateDamageInfo(ScaleByAttack(0.0f, 1.0f)));
    PlayHitSound();
}

}  // namespace quillfen
