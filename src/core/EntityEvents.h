// Shortcuts that post, subscribe and unsubscribe on the dispatcher of the
// world an entity stands in. Used by the damage code, the basic attack and the
// observer buffs. An entity without a world has no dispatcher: the call is
// skipped with a warning.
// (The world is only declared here; these compile where BattleWorld is complete.)
#pragma once

#include <string>

#include "core/BattleEntity.h"
#include "core/MessageDispatcher.h"
#include "engine/core/Log.h"

namespace quillfen {

class EntityEvents {
public:
    template <class World = BattleWorld>
    static void Post(const BattleEntity& entity, std::int32_t code, const std::any& argument = {}) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->PostEvent(code, entity.GetId(), argument);
    }
    template <class World = BattleWorld>
    static void Subscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->AddHandler(handler, code, entity.GetId());
    }
    // The entity only selects the world; the handler hears the code for every entity.
    template <class World = BattleWorld>
    static void SubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) {
            d->AddHandler(handler, code, MessageDispatcher::AnyEntity);
        }
    }
    template <class World = BattleWorld>
    static void Unsubscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->RemoveHandler(handler, code, entity.GetId());
    }
    template <class World = BattleWorld>
    static void UnsubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) {
            d->RemoveHandler(handler, code, MessageDispatcher::AnyEntity);
        }
    }

private:
    template <class World>
    static MessageDispatcher* DispatcherOf(const BattleEntity& entity, std::int32_t code) {
        World* world = entity.GetWorld();
        if (!world) {
            engine::Log::Warning("MessageDispatcher", "Entity " + std::to_string(entity.GetId()) +
                                                          " has no world; event " + std::to_string(code) + " skipped");
            return nullptr;
        }
        return &world->GetDispatcher();
    }
};

}  // namespace quillfen
