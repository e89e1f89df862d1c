/*
 * Holds the reactions the element statuses share: a status being added looks up its rivals with
 * FindLive, then cancels them, stuns the role or spreads to allies. Nothing is stored here, so
 * each result depends on the role's buff list at that moment.
 */
#include "battle/buffs/status/ElementStatus.h"

#include <vector>

#include "battle/buffs/status/StunBuff.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/skills/core/SkillQueries.h"
#include "config/BuffCfg.h"

namespace quillfen {

BuffBase* ElementStatus::FindLive(const RoleEntity& role, std::string_view className) {
    for (BuffBase* buff : role.GetAbilities().GetBuffs()) {
        // Compares the row's class name, not the buff id, so the spread's own rows match as well.
        if (!buff->IsRemoved() && buff->GetCfg().className == className) return buff;
    }
    return nullptr;
}

void ElementStatus::Cancel(BuffBase* status) {
    if (status) status->Remove(false);
}

void ElementStatus::Stun(const std::shared_ptr<RoleEntity>& role) {
    if (std::shared_ptr<BuffBase> stun = BuffBase::Create(StunBuff::StunBuffId, ReactionStunMs)) role->AddBuff(stun);
}

void ElementStatus::Spread(const std::shared_ptr<RoleEntity>& slowedRole, BuffBase& slow, const Spreading& what) {
    // Ended before any ally is touched: a status that an ally's own spread brings back to this
    // role finds no live slow to consume again.
    slow.Remove(false);
    SkillQueries::SpawnEffectAt(what.effectPath, *slowedRole);
    BattleRuntime::PlaySoundWithCooldown(what.sound, SpreadSoundCooldown);

    const IBattleWorld* world = slowedRole->GetBattleWorld();
    if (!world) return;
    // A copy: new statuses spread on and may change the world's lists.
    const IBattleWorld::RoleList allies =
        slowedRole->GetCamp() == Camp::Player ? world->GetPlayerRoles() : world->GetMonsterRoles();
    const engine::Vector3 origin = slowedRole->GetPosition();
    for (const std::shared_ptr<RoleEntity>& ally : allies) {
        if (!ally || ally == slowedRole || ally->IsDead() || !ally->GetLogicGameObject()) continue;
        // Tested before the distance, so an ally 5 units away that already has the status is
        // restarted, while one without it catches it only up to 1.7 units.
        if (BuffBase* status = FindLive(*ally, what.className)) {
            status->ResetTimer();
            continue;
        }
        if (engine::Vector3::Distance(ally->GetPosition(), origin) > SpreadRadius) continue;
        if (std::shared_ptr<BuffBase> status = BuffBase::Create(what.buffId)) ally->AddBuff(status);
    }
}

}  // namespace quillfen
