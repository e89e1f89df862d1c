// The message bus of one fight, owned by its battle world. Two kinds of
// traffic, both keyed by an EventIds code and both delivered at once:
//  - telegrams, handed to one registered entity's HandleMessage or to every
//    registered entity's;
//  - events, whose handlers subscribe for one entity id or for any entity;
//    a post under an id calls that id's handlers, then the any-entity ones.
//
// Handlers are delegates, so a handler built anew for the same receiver and
// operation removes the one that was added. A post walks the list it found;
// adding or removing meanwhile works on a copy, so an added handler is first
// called by the next post and a removed one still gets its turn in this post.
// A handler or a HandleMessage that throws is logged and delivery goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Delegate.h"
#include "core/EntityManager.h"
#include "core/Telegram.h"

namespace quillfen {

// (entity id the event was posted under, the entity the event is about or null:
// the role a critical struck, the role that dodged)
using EntityEventHandler = EventCallback<std::int32_t, const std::shared_ptr<GameEntity>&>;

class MessageDispatcher {
public:
    static constexpr std::int32_t AnyEntity = -1;
    static constexpr std::int32_t NoSender = -1;

    explicit MessageDispatcher(EntityManager& entities) : entities_(entities) {}
    MessageDispatcher(const MessageDispatcher&) = delete;
    MessageDispatcher& operator=(const MessageDispatcher&) = delete;

    // Subscribes the handler to the code for one entity id or for any entity;
    // a handler already there is not added twice.
    void AddHandler(const EntityEventHandler& handler, std::int32_t code, std::int32_t entityId = AnyEntity);
    // Unsubscribes it again; the other handlers keep their order.
    void RemoveHandler(const EntityEventHandler& handler, std::int32_t code, std::int32_t entityId = AnyEntity);
    // Calls the code's handlers for `entityId` (when it is 0 or more), then those for any entity.
    void PostEvent(std::int32_t code, std::int32_t entityId, const std::shared_ptr<GameEntity>& about = nullptr);
    // Hands a telegram to the receiver, or to every registered entity for AnyEntity.
    // A receiver that is not registered gets nothing; a warning is logged.
    // Only BattleOver carries an argument, the winning camp.
    void DispatchTelegram(std::int32_t sender, std::int32_t receiver, std::int32_t message,
                          std::optional<Camp> extraInfo = std::nullopt);

    // Test seam: tests check that handlers leave with their owners.
    // How many handlers the code has for the id (0 when none).
    std::size_t HandlerCount(std::int32_t code, std::int32_t entityId = AnyEntity) const;

private:
    using List = std::vector<EntityEventHandler>;

    void Call(const std::shared_ptr<List>& list, std::int32_t code, std::int32_t entityId,
              const std::shared_ptr<GameEntity>& about);
    void Deliver(GameEntity& entity, const Telegram& telegram);

    // code -> entity id (or AnyEntity) -> handlers. Maps and lists stay once made.
    std::unordered_map<std::int32_t, std::unordered_map<std::int32_t, std::shared_ptr<List>>> handlers_;
    EntityManager& entities_;
};

}  // namespace quillfen
