#include "battle/skills/strike/HammerStrike.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void HammerStrike::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    if (!owner) return;
    // One amount for the whole blow, from the caster's attack as it is now.
    const float amount = StrikeCommon::BlowAmount(*this);
    const float share = SkillParams::Float(*this, 2);
    float total = 0.0f;
    for (const std::shared_ptr<RoleEntity>& role : SkillQueries::GetOpponents(*owner, owner->GetCamp())) {
        if (!SkillQueries::IsAlive(role) || !StrikeCommon::IsWithin(*owner, *role, Radius)) continue;
        // After defence and not capped by the Health left: a killing blow counts whole.
        total += role->TakeDamage(CreateDamageInfo(amount))->amount;
    }
    PlayHitSound();
    // Also a heal of 0 when nobody was in reach; it still shows.
    owner->Heal(share * total);
}

}  // namespace quillfen
