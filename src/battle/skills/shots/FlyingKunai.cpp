/*
 * Throws one homing projectile at the opponent with the most current Health, and stuns and damages
 * it on arrival. OnAttackPoint picks the target through ChooseTarget, fixes the damage amount and
 * stun length, and passes both to the arrival handler, which ends in OnKunaiArrived.
 */
#include "battle/skills/shots/FlyingKunai.h"

#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/ShotSupport.h"
#include "core/FloatRounding.h"

namespace quillfen {

void FlyingKunai::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the throw", [this] {
        const std::shared_ptr<RoleEntity> target = ChooseTarget();
        if (!target) return;
        // Every entry is read before the throw, so a bad row throws nothing.
        const std::string path = SkillParams::Text(*this, 0);
        const float amount = ScaleByAttack(SkillParams::Float(*this, 1), SkillParams::Float(*this, 2));
        // The parameter is in seconds and the buff takes whole milliseconds: 1.25 becomes 1250.
        const std::int32_t stunMs = FloatRounding::RoundHalfEvenToInt(SkillParams::Float(*this, 3) * 1000.0f);
        const LogicTransformLerp* from = ShotSupport::CasterTransform(*this);
        if (!from || !SkillQueries::HasView(*target)) return;
        HomingLaunch::Shot shot = ShotSupport::FromCaster(*from, engine::Vector3::Zero(), true);
        shot.path = path;
        shot.speed = Speed;
        shot.target = target;
        // Weak references let the skill or the target go away during the flight. Without the skill
        // nothing happens on arrival, since it is needed to build the damage record.
        std::weak_ptr<ActionSkill> self = weak_from_this();
        std::weak_ptr<RoleEntity> aimed = target;
        HomingLaunch::Launch(*this, shot, [self, aimed, amount, stunMs] {
            if (const auto skill = std::static_pointer_cast<FlyingKunai>(self.lock())) {
                skill->OnKunaiArrived(aimed.lock(), amount, stunMs);
            }
        });
    });
}

// Returns null when there is no owner or no opponent with Health above 0. The comparison is
// strict, so on a tie the earlier role in the list wins: with 300, 500 and 500 the second one is
// chosen.
std::shared_ptr<RoleEntity> FlyingKunai::ChooseTarget() const {
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return nullptr;
    std::shared_ptr<RoleEntity> best;
    float most = 0.0f;
    // Current Health never falls below 0, so the dead (at 0) are never chosen.
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!role) continue;
        const float health = role->GetCurrentValue(PropertyId::Health);
        if (health > most) {
            most = health;
            best = role;
        }
    }
    return best;
}

void FlyingKunai::OnKunaiArrived(const std::shared_ptr<RoleEntity>& target, float amount, std::int32_t stunMs) const {
    // Null means the role no longer exists. One that died but still exists passes this check, so
    // the hit effect and sound still play for it.
    if (!target) return;
    // The stun comes first; a dead target takes neither it nor the hit.
    if (std::shared_ptr<BuffBase> stun = BuffBase::Create(StunBuffId, stunMs)) target->AddBuff(stun);
    // The amount was fixed at the throw, but the record around it is created only now, from the
    // skill as it stands on arrival.
    target->TakeDamage(CreateDamageInfo(amount));
    SkillQueries::SpawnEffectAt(GetHitEffectPath(), *target);
    PlayHitSound();
}

}  // namespace quillfen
