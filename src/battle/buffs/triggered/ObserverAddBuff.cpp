/*
 * Registers for the critical event once the modifier is applied, and receives it in an empty
 * handler.
 */
#include "battle/buffs/triggered/ObserverAddBuff.h"

#include "battle/role/RoleEntity.h"
#include "core/EventIds.h"

namespace quillfen {

void ObserverAddBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    PropertyChange::OnAdd(role);
    if (role) {
        // True limits the watch to events of the role itself.
        Observe(this, *role, EventIds::Critical, true);
    }
}

void ObserverAddBuff::OnObserved(std::int32_t /*senderId*/, const std::shared_ptr<GameEntity>& /*about*/) {}

}  // namespace quillfen
