#include "battle/skills/shots/BloodShootArrival.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void BloodShootArrival::OnArrive() const {
    const std::shared_ptr<RoleEntity> role = target.lock();
    if (!SkillQueries::IsAlive(role) || !damage) return;
    role->TakeDamage(damage);
    // The record was complete at the launch; only the looks of the hit need the skill.
    const std::shared_ptr<SkillBase> source = skill.lock();
    if (!source) return;
    SkillQueries::SpawnEffectAt(source->GetHitEffectPath(), *role);
    source->PlayHitSound();
}

}  // namespace quillfen
