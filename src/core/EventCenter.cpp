/*
 * Keeps one shared list of handlers per key and calls them on dispatch. Subscribing runs through
 * SubscribeHandler to AddHandler, and the handle later leads back through Reset to RemoveHandler.
 * Both changes go through WritableList, which leaves a running walk undisturbed. Nothing here
 * locks, and a handle keeps a plain pointer to its centre, so the centre must outlive it.
 */
#include "core/EventCenter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "EventCenter";
}

// Equal counts in the message mean that a type differed, as when 1 int is published to a listener
// of 1 float.
void EventHandler::Mismatch(std::string_view key, std::size_t carried, std::size_t expected) {
    engine::Log::Error(kChannel, "A listener of " + std::string(key) + " takes " + std::to_string(expected) +
                                     " argument(s) of other types than the " + std::to_string(carried) +
                                     " published; it was not called");
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : centre_(std::exchange(other.centre_, nullptr)),
      key_(std::move(other.key_)),
      handler_(std::exchange(other.handler_, EventHandler())) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        // Removes the handler held so far; overwriting the fields alone would leave it listening
        // with no handle to remove it.
        Reset();
        centre_ = std::exchange(other.centre_, nullptr);
        key_ = std::move(other.key_);
        handler_ = std::exchange(other.handler_, EventHandler());
    }
    return *this;
}

void EventSubscription::Reset() {
    if (!handler_) return;
    // Emptied before the removal, so a later Reset or the destructor finds nothing to do.
    const EventHandler handler = std::exchange(handler_, EventHandler());
    std::exchange(centre_, nullptr)->RemoveHandler(key_, handler);
}

void EventSubscriptions::Keep(std::string_view key, const EventHandler& handler) {
    EventSubscription subscription = EventCenter::Instance().SubscribeHandler(key, handler);
    if (subscription.Active()) held_.push_back(std::move(subscription));
}

EventSubscription EventCenter::SubscribeHandler(std::string_view key, const EventHandler& handler) {
    const std::size_t before = ListenerCount(key);
    AddHandler(key, handler);
    // An unchanged count means the handler was empty or already listed: 2 listeners stay 2. A live
    // handle here would later remove the earlier subscriber's listener.
    if (ListenerCount(key) == before) return {};
    return EventSubscription(*this, std::string(key), handler);
}

EventCenter::List& EventCenter::WritableList(std::shared_ptr<List>& list) {
    // A running dispatch holds its own reference to the list it walks; while it
    // does, changes go to a fresh copy and the walk keeps the old one.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    // After a copy the map is the sole owner again, so further changes during that walk edit in
    // place until another dispatch takes hold.
    return *list;
}

void EventCenter::AddHandler(std::string_view key, const EventHandler& handler) {
    if (!handler) {
        engine::Log::Error(kChannel, "Can't add an empty listener for key " + std::string(key));
        return;
    }
    auto it = listeners_.find(key);
    if (it == listeners_.end()) it = listeners_.emplace(std::string(key), std::make_shared<List>()).first;
    const List& current = *it->second;
    if (std::find(current.begin(), current.end(), handler) != current.end()) return;
    WritableList(it->second).push_back(handler);
}

void EventCenter::RemoveHandler(std::string_view key, const EventHandler& handler) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    const List& current = *it->second;
    const auto found = std::find(current.begin(), current.end(), handler);
    if (found == current.end()) return;
    // An index stays valid when WritableList swaps in a copy; the iterator would still point into
    // the old list.
    const auto index = static_cast<std::size_t>(found - current.begin());
    List& list = WritableList(it->second);
    // Fills the gap with the last handler, so order is not kept: removing A from A, B, C leaves C,
    // B.
    list[index] = list.back();
    list.pop_back();
}

void EventCenter::Dispatch(std::string_view key, const EventArgs& args) {
    if (key.empty()) {
        engine::Log::Error(kChannel, "A notification name is required");
        return;
    }
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    // This extra reference is what makes WritableList copy, and the walk no longer needs the
    // iterator, which a handler adding a new key could invalidate.
    const std::shared_ptr<const List> walking = it->second;
    for (std::size_t i = 0; i < walking->size(); ++i) {
        const EventHandler& handler = (*walking)[i];
        try {
            handler(key, args);
        } catch (const std::exception& e) {
            engine::Log::Error(kChannel, "A listener of " + std::string(key) + " failed: " + e.what());
        } catch (...) {
            engine::Log::Error(kChannel, "A listener of " + std::string(key) + " failed");
        }
    }
}

std::size_t EventCenter::ListenerCount(std::string_view key) const {
    const auto it = listeners_.find(key);
    return it == listeners_.end() ? 0 : it->second->size();
}

std::vector<std::string> EventCenter::ListenedKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, list] : listeners_) {
        if (!list->empty()) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace quillfen
