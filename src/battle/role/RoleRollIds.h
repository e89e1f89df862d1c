// RoleRollIds: a role's two ids in the pseudo-random roll registry. Both rolls
// are made on the role that is hit; the role registers them when it spawns and
// the battle world unregisters them when it removes the role.
#pragma once

#include <cstdint>

#include "core/GameEntity.h"

namespace quillfen {

class RoleRollIds {
public:
    RoleRollIds() = delete;
    static std::int32_t GetDodgeRollId(const GameEntity& role) { return DodgeRollIdOf(role.GetId()); }
    static std::int32_t GetCriticalRollId(const GameEntity& role) { return CriticalRollIdOf(role.GetId()); }
    // The same from the entity id alone, for a role that may be gone.
    static std::int32_t DodgeRollIdOf(std::int32_t entityId) { return entityId + 100000000; }
    static std::int32_t CriticalRollIdOf(std::int32_t entityId) { return entityId + 200000000; }
};

}  // namespace quillfen
