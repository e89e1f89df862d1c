#include "battle/skills/shots/AngerOfSparda.h"

#include <algorithm>
#include <vector>

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/HomingLaunch.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/shots/ShotSupport.h"
#include "engine/core/Random.h"

namespace quillfen {

void AngerOfSparda::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    ShotSupport::Guarded(*this, "the volley", [this] {
        const std::shared_ptr<RoleEntity> owner = GetOwner();
        if (!owner) return;
        const std::shared_ptr<RoleEntity> target = ShotSupport::CurrentTarget(*this);
        // A copy of the opposing camp's list: it may still hold roles that died this step.
        std::vector<std::shared_ptr<RoleEntity>> pool = SkillQueries::GetOpponents(*owner, owner->GetCamp());
        std::int32_t count = SkillParams::Int(*this, 3);
        // Read before the first launch, so a bad row fires nothing.
        const Volley volley{SkillParams::Text(*this, 0), SkillParams::Float(*this, 1), SkillParams::Float(*this, 2)};
        if (SkillQueries::IsAlive(target)) {
            FireAt(target, volley);
            --count;
            if (const auto found = std::find(pool.begin(), pool.end(), target); found != pool.end()) pool.erase(found);
        }
        for (std::int32_t i = 0; i < count; ++i) {
            if (pool.empty()) break;
            const auto index =
                static_cast<std::size_t>(engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(pool.size())));
            const std::shared_ptr<RoleEntity> drawn = pool[index];
            // A draw on a dead role is spent; the role stays and may be drawn again.
            if (!SkillQueries::IsAlive(drawn)) continue;
            FireAt(drawn, volley);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
    });
}

void AngerOfSparda::FireAt(const std::shared_ptr<RoleEntity>& role, const Volley& volley) {
    const LogicTransformLerp* from = ShotSupport::CasterTransform(*this);
    // A role off the board has nothing to home on.
    if (!from || !SkillQueries::HasView(*role)) return;
    ShotData data;
    data.target = role;
    data.skill = weak_from_this();
    data.damage = CreateDamageInfo(ScaleByAttack(volley.base, volley.ratio));
    HomingLaunch::Shot shot = ShotSupport::FromCaster(*from, engine::Vector3::Zero(), true);
    shot.path = volley.path;
    shot.speed = Speed;
    shot.target = role;
    HomingLaunch::Launch(*this, shot, [data] { OnShotArrive(data); });
}

void AngerOfSparda::OnShotArrive(const ShotData& data) {
    const std::shared_ptr<RoleEntity> role = data.target.lock();
    if (!SkillQueries::IsAlive(role) || !data.damage) return;
    const std::shared_ptr<SkillBase> skill = data.skill.lock();
    const float ratio = role->GetCurrentValue(PropertyId::Health) / role->GetPropertyValue(PropertyId::Health);
    // A ratio that is no number (a role without maximum Health) is not critical.
    if (ratio >= CriticalHealthRatio) {
        const std::shared_ptr<RoleEntity> caster = skill ? skill->GetOwner() : nullptr;
        const float criticalDamage =
            caster ? caster->GetPropertyValue(PropertyId::CriticalDamage) : data.damage->criticalDamage;
        data.damage->amount = data.damage->amount * (criticalDamage + 1.0f);
        data.damage->isCritical = true;
    }
    role->TakeDamage(data.damage);
    if (!skill) return;
    SkillQueries::SpawnEffectAt(skill->GetHitEffectPath(), *role);
    skill->PlayHitSound();
}

}  // namespace quillfen
