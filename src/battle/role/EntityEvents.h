// Shortcuts that post, subscribe and unsubscribe on the dispatcher of the
// world an entity stands in, reached through the entity's port to its world
// (IBattleWorld): the events are the critical hits and dodges the observer
// buffs answer, and the damage step and the basic attack post them here. An
// entity without a world has no dispatcher: the call is skipped with a warning.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/role/BattleEntity.h"
#include "core/MessageDispatcher.h"

namespace quillfen {

class EntityEvents {
public:
    // Posts under the entity's id: its own handlers hear it, then the world's any-entity ones.
    // `about` is the entity the event is about (the role struck, the role that dodged), or null.
    static void Post(const BattleEntity& entity, std::int32_t code, const std::shared_ptr<GameEntity>& about = nullptr);
    static void Subscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler);
    // The entity only selects the world; the handler hears the code for every entity.
    static void SubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler);
    static void Unsubscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler);
    static void UnsubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler);

private:
    static MessageDispatcher* DispatcherOf(const BattleEntity& entity, std::int32_t code);
};

}  // namespace quillfen
