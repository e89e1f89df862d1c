/*
 * Forwards posts and handler changes to the dispatcher of the entity's world. Each call first asks
 * DispatcherOf, which logs a warning and gives null for an entity without a world, and the caller
 * then does nothing. Handlers are filed under an event code together with either the entity's id
 * or AnyEntity, and each unsubscribe passes the same pair as its matching subscribe.
 */
#include "battle/role/EntityEvents.h"

#include <string>

#include "battle/role/IBattleWorld.h"
#include "engine/core/Log.h"

namespace quillfen {

void EntityEvents::Post(const BattleEntity& entity, std::int32_t code, const std::shared_ptr<GameEntity>& about) {
    if (MessageDispatcher* d = DispatcherOf(entity, code)) d->PostEvent(code, entity.GetId(), about);
}

void EntityEvents::Subscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
    if (MessageDispatcher* d = DispatcherOf(entity, code)) d->AddHandler(handler, code, entity.GetId());
}

void EntityEvents::SubscribeAnyEntity(const BattleEntity& entity, std::int32_t code,
                                      const EntityEventHandler& handler) {
    if (MessageDispatcher* d = DispatcherOf(entity, code)) d->AddHandler(handler, code, MessageDispatcher::AnyEntity);
}

void EntityEvents::Unsubscribe(const BattleEntity& entity, std::int32_t code, const EntityEventHandler& handler) {
    if (MessageDispatcher* d = DispatcherOf(entity, code)) d->RemoveHandler(handler, code, entity.GetId());
}

void EntityEvents::UnsubscribeAnyEntity(const BattleEntity& entity, std::int32_t code,
                                        const EntityEventHandler& handler) {
    if (MessageDispatcher* d = DispatcherOf(entity, code)) {
        d->RemoveHandler(handler, code, MessageDispatcher::AnyEntity);
    }
}

MessageDispatcher* EntityEvents::DispatcherOf(const BattleEntity& entity, std::int32_t code) {
    // Just the port is read here, so an entity whose concrete world is null still gets a
    // dispatcher once SetBattleWorld has given it a port.
    IBattleWorld* world = entity.GetBattleWorld();
    if (!world) {
        engine::Log::Warning("MessageDispatcher", "Entity " + std::to_string(entity.GetId()) + " has no world; event " +
                                                      std::to_string(code) + " skipped");
        return nullptr;
    }
    return &world->GetDispatcher();
}

}  // namespace quillfen
