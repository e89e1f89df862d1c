// Shortcuts that post, subscribe and unsubscribe on the dispatcher of the
// world an entity stands in, reached through the entity's port to its world
// (IBattleWorld): the events are the critical hits and dodges the observer
// buffs answer, and the damage step and the basic attack post them here. An
// entity without a world has no dispatcher: the call is skipped with a warning.
// (The port is only declared here; these compile where IBattleWorld is complete.)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/BattleEntity.h"
#include "core/MessageDispatcher.h"
#include "engine/core/Log.h"

namespace quillfen {

class EntityEvents {
public:
    // Posts under the entity's id: its own handlers hear it, then the world's any-entity ones.
    // `about` is the entity the event is about (the role struck, the role that dodged), or null.
    template <class World = IBattleWorld>
    static void Post(const BattleEntity& entity, std::int32_t code,
                     const std::shared_ptr<GameEntity>& about = nullptr) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->PostEvent(code, entity.GetId(), about);
    }
    template <class World = IBattleWorld>
    static void Subscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->AddHandler(handler, code, entity.GetId());
    }
    // The entity only selects the world; the handler hears the code for every entity.
    template <class World = IBattleWorld>
    static void SubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) {
            d->AddHandler(handler, code, MessageDispatcher::AnyEntity);
        }
    }
    template <class World = IBattleWorld>
    static void Unsubscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) d->RemoveHandler(handler, code, entity.GetId());
    }
    template <class World = IBattleWorld>
    static void UnsubscribeAnyEntity(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
        if (MessageDispatcher* d = DispatcherOf<World>(entity, code)) {
            d->RemoveHandler(handler, code, MessageDispatcher::AnyEntity);
        }
    }

private:
    template <class World>
    static MessageDispatcher* DispatcherOf(const BattleEntity& entity, std::int32_t code) {
        World* world = entity.GetBattleWorld();
        if (!world) {
            engine::Log::Warning("MessageDispatcher", "Entity " + std::to_string(entity.GetId()) +
                                                          " has no world; event " + std::to_string(code) + " skipped");
            return nullptr;
        }
        return &world->GetDispatcher();
    }
};

}  // namespace quillfen
