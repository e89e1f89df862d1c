/*
 * Turns the landing of one shot into a hit: it locks the target and the skill, adjusts a fresh
 * damage record and applies it last.
 */
#include "battle/skills/shots/SnipingArrival.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/SkillQueries.h"
#include "engine/core/Random.h"

namespace quillfen {

void SnipingArrival::OnArrive() const {
    const std::shared_ptr<RoleEntity> role = target.lock();
    if (!SkillQueries::IsAlive(role)) return;
    const std::shared_ptr<SkillBase> source = skill.lock();
    if (!source) return;
    const std::shared_ptr<DamageInfo> info = source->CreateDamageInfo(damage);
    info->ignorePerc = IgnorePerc;
    const float roll = engine::SharedRandom::Get().Range(0.0f, 100.0f);
    // A critical of 20 becomes 70, so a roll of 65 succeeds; with criticalDamage 0.5 an amount of
    // 100 then becomes 150.
    info->critical = info->critical + CriticalBonus;
    if (info->critical >= roll) {
        info->isCritical = true;
        info->amount = info->amount * (info->criticalDamage + 1.0f);
    }
    role->TakeDamage(info);
}

}  // namespace quillfen
