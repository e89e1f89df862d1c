/*
 * Settles what burning does on being added: a live frozen status is cancelled, then a live slow
 * goes to ElementStatus::Spread, which ends it.
 */
#include "battle/buffs/status/BurnBuff.h"

#include "battle/buffs/status/ElementStatus.h"
#include "battle/role/RoleEntity.h"

namespace quillfen {

void BurnBuff::React(const std::shared_ptr<RoleEntity>& role) {
    ElementStatus::Cancel(ElementStatus::FindLive(*role, ElementStatus::Frozen));
    if (BuffBase* slow = ElementStatus::FindLive(*role, ElementStatus::Slow)) {
        ElementStatus::Spread(role, *slow, {SpreadEffectPath, SpreadSound, ClassName, SpreadBuffId});
    }
}

}  // namespace quillfen
