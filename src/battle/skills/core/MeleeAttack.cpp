/*
 * Resolves the close-combat hit within the attack point itself, with no flight between swing and
 * damage.
 */
#include "battle/skills/core/MeleeAttack.h"

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"

namespace quillfen {

bool MeleeAttack::IsMeleeRole(const RoleCfg& role) {
    const SkillCfg* attack = ConfigTables::Get<SkillCfg>(role.attackSkillId);
    return attack != nullptr && attack->className == ClassName;
}

void MeleeAttack::OnAttackPoint() {
    // Target and record are fixed before the onAttack handlers run, so a handler that changes the
    // owner's target does not redirect this swing.
    const std::shared_ptr<RoleEntity> target = CurrentTarget();
    const std::shared_ptr<DamageInfo> info = CreateAttackDamage();
    onAttack.Invoke();
    // Tested after onAttack: a handler that killed the target spares it the strike.
    if (SkillQueries::IsAlive(target)) ResolveHit(info, target);
    // Runs without a target too, so the cooldown and the unhooking never depend on a hit.
    AttackSkill::OnAttackPoint();
}

}  // namespace quillfen
