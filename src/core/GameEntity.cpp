#include "core/GameEntity.h"

namespace quillfen {

namespace {
std::int32_t nextId = 0;
}

void GameEntity::Init() {
    id_ = nextId;
    // Through unsigned arithmetic, so even a counter run past 2^31 cannot trap.
    nextId = static_cast<std::int32_t>(static_cast<std::uint32_t>(nextId) + 1u);
}

}  // namespace quillfen
