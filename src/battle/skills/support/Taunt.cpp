#include "battle/skills/support/Taunt.h"

#include <memory>

#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/support/SupportQueries.h"

namespace quillfen {

void Taunt::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    if (!caster->IsDead()) {
        // Health above the maximum (a lost Health bonus) is nothing missing: the
        // heal never takes Health away.
        float missing = caster->GetPropertyValue(PropertyId::Health) - caster->GetCurrentValue(PropertyId::Health);
        if (missing < 0.0f) missing = 0.0f;
        caster->Heal(missing * SkillParams::Float(*this, 1));
    }
    SupportQueries::GiveBuffOfRow(*this, SkillParams::Text(*this, 0), *caster);
}

}  // namespace quillfen
