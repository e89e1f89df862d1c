#include "core/EventCenter.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view kChannel = "EventCenter";
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : key_(std::move(other.key_)), callback_(std::exchange(other.callback_, EventCallback())) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        key_ = std::move(other.key_);
        callback_ = std::exchange(other.callback_, EventCallback());
    }
    return *this;
}

void EventSubscription::Reset() {
    if (!callback_) return;
    const EventCallback callback = std::exchange(callback_, EventCallback());
    EventCenter::Instance().RemoveListener(key_, callback);
}

void EventSubscriptions::Add(std::string_view key, const EventCallback& callback) {
    EventSubscription subscription = EventCenter::Instance().Subscribe(key, callback);
    if (subscription.Active()) held_.push_back(std::move(subscription));
}

EventSubscription EventCenter::Subscribe(std::string_view key, const EventCallback& callback) {
    const std::size_t before = ListenerCount(key);
    AddListener(key, callback);
    if (ListenerCount(key) == before) return {};
    return EventSubscription(std::string(key), callback);
}

EventCenter::List& EventCenter::WritableList(std::shared_ptr<List>& list) {
    // A running dispatch holds its own reference to the list it walks; while it
    // does, changes go to a fresh copy and the walk keeps the old one.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

void EventCenter::AddListener(std::string_view key, const EventCallback& callback) {
    if (!callback) {
        engine::Log::Error(kChannel, "Can't add an empty listener for key " + std::string(key));
        return;
    }
    auto it = listeners_.find(key);
    if (it == listeners_.end()) it = listeners_.emplace(std::string(key), std::make_shared<List>()).first;
    const List& current = *it->second;
    if (std::find(current.begin(), current.end(), callback) != current.end()) return;
    WritableList(it->second).push_back(callback);
}

void EventCenter::RemoveListener(std::string_view key, const EventCallback& callback) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    const List& current = *it->second;
    const auto found = std::find(current.begin(), current.end(), callback);
    if (found == current.end()) return;
    const auto index = static_cast<std::size_t>(found - current.begin());
    List& list = WritableList(it->second);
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
    const std::shared_ptr<const List> walking = it->second;
    for (std::size_t i = 0; i < walking->size(); ++i) {
        const EventCallback& callback = (*walking)[i];
        try {
            callback(args);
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
