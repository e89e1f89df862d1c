#include "battle/skills/support/Envenomed.h"

#include <cstdint>
#include <memory>
#include <string>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillParams.h"
#include "battle/skills/support/SupportQueries.h"
#include "battle/world/BattleWorld.h"

namespace quillfen {

void Envenomed::OnAttackPoint() {
    ActionSkill::OnAttackPoint();
    const std::string buffId = SkillParams::Text(*this, 0);
    const std::int32_t count = SkillParams::Int(*this, 1);
    const std::shared_ptr<RoleEntity> caster = GetOwner();
    if (!caster) return;
    BattleWorld* world = SupportQueries::WorldOf(*caster);
    if (!world) return;

    for (const std::shared_ptr<RoleEntity>& role : world->PickRandomAllies(caster, count)) {
        std::shared_ptr<BuffBase> buff = BuffBase::Create(buffId);
        // A buff id without a row gives no buff to anybody: the factory has
        // logged it once, and the other roles would only repeat the line.
        if (!buff) return;
        if (role) role->AddBuff(buff);
    }
}

}  // namespace quillfen
