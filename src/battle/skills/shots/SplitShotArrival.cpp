/*
 * Locks the victim and the cast's skill and, when both still exist, applies damage, hit effect and
 * sound in that order; if either is gone, the landing has no effect.
 */
#include "battle/skills/shots/SplitShotArrival.h"

#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillQueries.h"

namespace quillfen {

void SplitShotArrival::OnArrive() const {
    const std::shared_ptr<RoleEntity> role = victim.lock();
    const std::shared_ptr<SkillBase> skill = cast ? cast->skill.lock() : nullptr;
    if (!role || !skill) return;
    role->TakeDamage(skill->CreateDamageInfo(cast->damage));
    SkillQueries::SpawnEffectAt(skill->GetHitEffectPath(), *role);
    skill->PlayHitSound();
}

}  // namespace quillfen
