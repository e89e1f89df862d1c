/*
 * Carries two kinds of traffic: events, posted to handlers registered under a code and an entity
 * id, and telegrams, handed directly to an entity's HandleMessage. Both run inside the caller's
 * call; nothing is queued. Handler lists are shared pointers copied on write, so a handler may add
 * or remove handlers while a post is running. An exception from one receiver is logged and the
 * remaining ones are still called.
 */
#include "core/MessageDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view kChannel = "MessageDispatcher";

// A post holds its own reference to the list it calls; while it does, a change
// goes to a copy and the post keeps walking the old one.
void MakeWritable(std::shared_ptr<std::vector<EntityEventHandler>>& list) {
    // Only the map's pointer moves to the copy. A second change during the same post finds a count
    // of 1 and edits that copy in place. The count is a dependable test only while posts and
    // changes share one thread.
    if (list.use_count() > 1) list = std::make_shared<std::vector<EntityEventHandler>>(*list);
}

}  // namespace

void MessageDispatcher::AddHandler(const EntityEventHandler& handler, std::int32_t code, std::int32_t entityId) {
    if (!handler) {
        engine::Log::Error(kChannel, "Can't add a null event handler for notification, " + std::to_string(code));
        return;
    }
    // The subscripts create missing map levels, leaving a null list that the next line fills.
    auto& list = handlers_[code][entityId];
    if (!list) list = std::make_shared<List>();
    // A handler is held once per code and id, so adding it twice still means one call and one
    // removal. Checking before MakeWritable also avoids a pointless copy.
    if (std::find(list->begin(), list->end(), handler) != list->end()) return;
    MakeWritable(list);
    list->push_back(handler);
}

void MessageDispatcher::RemoveHandler(const EntityEventHandler& handler, std::int32_t code, std::int32_t entityId) {
    if (!handler) {
        engine::Log::Error(kChannel, "Can't remove a null event handler for notification, " + std::to_string(code));
        return;
    }
    const auto byCode = handlers_.find(code);
    if (byCode == handlers_.end()) return;
    const auto byId = byCode->second.find(entityId);
    if (byId == byCode->second.end() || !byId->second) return;
    auto& list = byId->second;
    const auto found = std::find(list->begin(), list->end(), handler);
    if (found == list->end()) return;
    // The position is kept as an index because MakeWritable may swap in a copy, and an iterator
    // into the old list would not be valid for it. Removing B from {A, B, C} during a post erases
    // index 1 of the copy, while that post still walks all three.
    const auto index = found - list->begin();
    MakeWritable(list);
    list->erase(list->begin() + index);
}

void MessageDispatcher::PostEvent(std::int32_t code, std::int32_t entityId, const std::shared_ptr<GameEntity>& about) {
    const auto byCode = handlers_.find(code);
    if (byCode == handlers_.end()) return;
    // Copies of the two list pointers: a handler may add lists to the maps meanwhile.
    std::shared_ptr<List> own;
    std::shared_ptr<List> any;
    // A negative id names no single entity, so only the AnyEntity list is called.
    if (entityId >= 0) {
        const auto it = byCode->second.find(entityId);
        if (it != byCode->second.end()) own = it->second;
    }
    if (const auto it = byCode->second.find(AnyEntity); it != byCode->second.end()) any = it->second;
    // Handlers of the specific id run before the AnyEntity ones. Both lists were taken before the
    // first call, so a handler added by either group is first called by the next post.
    if (own) Call(own, code, entityId, about);
    if (any) Call(any, code, entityId, about);
}

void MessageDispatcher::Call(const std::shared_ptr<List>& list, std::int32_t code, std::int32_t entityId,
                             const std::shared_ptr<GameEntity>& about) {
    // The caller's pointer keeps this list alive and unchanged, so its size stays fixed throughout
    // the loop.
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            (*list)[i](entityId, about);
        } catch (const std::exception& e) {
            engine::Log::Error(kChannel, "A handler of event " + std::to_string(code) + " failed: " + e.what());
        } catch (...) {
            engine::Log::Error(kChannel, "A handler of event " + std::to_string(code) + " failed");
        }
    }
}

// Failures end here, which lets a broadcast go on to the entities after the failing one.
void MessageDispatcher::Deliver(GameEntity& entity, const Telegram& telegram) {
    try {
        entity.HandleMessage(telegram);
    } catch (const std::exception& e) {
        engine::Log::Error(kChannel, "Entity " + std::to_string(entity.GetId()) + " failed on telegram " +
                                         std::to_string(telegram.message) + ": " + e.what());
    } catch (...) {
        engine::Log::Error(kChannel, "Entity " + std::to_string(entity.GetId()) + " failed on telegram " +
                                         std::to_string(telegram.message));
    }
}

void MessageDispatcher::DispatchTelegram(std::int32_t sender, std::int32_t receiver, std::int32_t message,
                                         std::optional<Camp> extraInfo) {
    const Telegram telegram{sender, receiver, message, extraInfo};
    if (receiver != AnyEntity) {
        // Holding the shared pointer keeps the receiver alive until its handling ends, even if it
        // is unregistered on the way.
        const std::shared_ptr<GameEntity> entity = entities_.GetEntity(receiver);
        if (!entity) {
            engine::Log::Warning(kChannel, "Telegram " + std::to_string(message) + " to unregistered entity " +
                                               std::to_string(receiver) + " dropped");
            return;
        }
        Deliver(*entity, telegram);
        return;
    }
    // Over a snapshot of the registry, so receivers that spawn or remove roles cannot break the walk.
    for (const auto& entity : entities_.GetAllEntities()) Deliver(*entity, telegram);
}

// Counts the list of exactly this id; AnyEntity handlers are not added in.
std::size_t MessageDispatcher::HandlerCount(std::int32_t code, std::int32_t entityId) const {
    const auto byCode = handlers_.find(code);
    if (byCode == handlers_.end()) return 0;
    const auto byId = byCode->second.find(entityId);
    return byId == byCode->second.end() || !byId->second ? 0 : byId->second->size();
}

}  // namespace quillfen
