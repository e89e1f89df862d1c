// Anything in a fight that can be addressed by messages. Each entity takes an
// id in its constructor that is unique for the whole process: ids key the
// dispatcher's handlers, address telegrams and form the role's roll ids, so
// they are never reused, also across battles.
//
// Entities are shared-owned by the board cells and the battle world's lists;
// the EntityManager only keeps weak references.
#pragma once

#include <cstdint>

#include "core/Telegram.h"

namespace quillfen {

class GameEntity {
public:
    // Runs the disposal hook as the entity goes.
    virtual ~GameEntity() { GameEntity::Cleanup(); }
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;

    std::int32_t GetId() const { return id_; }

    // The disposal hook, run when the entity object is destroyed; empty here, and
    // no entity kind has anything to dispose of. (By the time the base's destructor
    // runs the kind's own part is gone, so a kind that ever needs one runs it from
    // its own destructor.)
    virtual void Cleanup() {}

    // A telegram addressed to this entity; true when it was consumed.
    virtual bool HandleMessage(const Telegram& /*telegram*/) { return false; }

protected:
    GameEntity() { Init(); }

private:
    // Takes the next id. The counter is shared by every entity and never reset.
    void Init();

    std::int32_t id_ = 0;
};

}  // namespace quillfen
