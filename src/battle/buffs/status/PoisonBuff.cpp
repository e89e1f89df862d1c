/*
 * Settles what poison does on being added, in two independent checks: a live benumb is traded for
 * a stun, then a live slow is consumed to spread poison.
 */
#include "battle/buffs/status/PoisonBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

void PoisonBuff::React(const std::shared_ptr<RoleEntity>& role) {
    if (BuffBase* benumb = ElementStatus::FindLive(*role, ElementStatus::Benumb)) {
        ElementStatus::Stun(role);
        benumb->Remove(false);
    }
    if (BuffBase* slow = ElementStatus::FindLive(*role, ElementStatus::Slow)) {
        ElementStatus::Spread(role, *slow, {SpreadEffectPath, SpreadSound, ClassName, SpreadBuffId});
    }
}

}  // namespace quillfen
