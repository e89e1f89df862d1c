/*
 * Applies the modifier, raises the taunt flag and then sends the telegrams, in that order, so an
 * enemy that picks a target while answering already finds the flag set.
 */
#include "battle/buffs/status/TauntBuff.h"

#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/skills/core/SkillQueries.h"
#include "core/EventIds.h"

namespace quillfen {

void TauntBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    PropertyChange::OnAdd(role);
    role->GetProperties().isTaunting = true;
    IBattleWorld* world = role->GetBattleWorld();
    // Without a world only the telegrams are left out; the modifier and the flag stay in force.
    if (!world) return;
    const engine::Vector3 position = role->GetPosition();
    // A copy: an enemy's answer may change the world's lists.
    for (const std::shared_ptr<RoleEntity>& enemy : SkillQueries::GetOpponents(*role, role->GetCamp())) {
        if (!enemy) continue;
        // The enemy's own reach decides, not the taunter's.
        const float range = enemy->GetPropertyValue(PropertyId::AttackRange);
        // Both sides are squared, which spares a square root, and the edge counts as in range: at
        // offsets 3 and 4 with a range of 5, 25 <= 25 passes.
        if ((enemy->GetPosition() - position).SqrMagnitude() <= range * range) {
            world->GetDispatcher().DispatchTelegram(role->GetId(), enemy->GetId(), EventIds::TargetMe);
        }
    }
}

void TauntBuff::OnRemove(bool replaced) {
    PropertyChange::OnRemove(replaced);
    if (replaced) return;
    if (const std::shared_ptr<RoleEntity> role = GetOwner()) role->GetProperties().isTaunting = false;
}

}  // namespace quillfen
