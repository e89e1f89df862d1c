#include "battle/skills/strike/PowerStrike.h"

#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/TargetSelector.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/core/SkillQueries.h"
#include "battle/skills/strike/StrikeCommon.h"

namespace quillfen {

void PowerStrike::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> target = StrikeCommon::LivingTarget(*this);
    if (!target) return;
    const float amount = StrikeCommon::BlowAmount(*this);
    target->TakeDamage(CreateDamageInfo(amount));
    // A buff id without a row was logged by the factory; the blow still shows.
    if (std::shared_ptr<BuffBase> buff = BuffBase::Create(SkillParams::Text(*this, 2))) target->AddBuff(buff);
    // The effect goes on whoever the caster aims at now; the hit may have changed it.
    const std::shared_ptr<RoleEntity> owner = GetOwner();
    const TargetSelector* selector = owner ? owner->GetTargetSelector() : nullptr;
    if (const std::shared_ptr<RoleEntity> shown = selector ? selector->GetTarget() : nullptr) {
        SkillQueries::SpawnEffectAt(GetHitEffectPath(), *shown);
    }
}

}  // namespace quillfen
