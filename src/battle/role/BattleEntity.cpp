/*
 * Reaches the container through the concrete world, giving null before one is set.
 */
#include "battle/role/BattleEntity.h"

#include "battle/world/BattleWorld.h"

namespace quillfen {

const ISystemContainer* BattleEntity::WorldContext() const {
    return world_ ? world_->GetContext() : nullptr;
}

}  // namespace quillfen
