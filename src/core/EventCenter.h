// The string-keyed event centre that decouples systems from screens and from
// each other. Listeners add a callback under a key; a dispatch of the key hands
// the same argument array to every callback under it, in list order.
//
// A process-wide manager singleton (EventCenter::Instance()), created on first
// use. A listener is a value its owner holds: Subscribe hands back an
// EventSubscription that removes its callback when it is reset or destroyed,
// so an owner that closes, is destroyed or goes with its game leaves nothing
// behind. Nothing removes listeners on scene changes.
//
// A dispatch walks the list it found; adding or removing under that key while
// it runs (from a callback, also a nested dispatch) replaces the key's list by
// a copy, so the change counts from the next dispatch on. A callback that
// throws is logged and the others still run.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Delegate.h"
#include "core/ManagerSingleton.h"

namespace quillfen {

using EventArgs = std::vector<std::any>;
using EventCallback = Delegate<void(const EventArgs&)>;

// One callback under one key, held by its owner: removed from the event centre
// when the handle is reset, assigned over or destroyed. Move-only.
class [[nodiscard]] EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    // Removes the callback (nothing when the handle holds none).
    void Reset();
    // Whether the handle still holds a listener.
    bool Active() const { return static_cast<bool>(callback_); }
    const std::string& Key() const { return key_; }

private:
    friend class EventCenter;
    EventSubscription(std::string key, const EventCallback& callback) : key_(std::move(key)), callback_(callback) {}

    std::string key_;
    EventCallback callback_;
};

// The listeners of one owner (a screen, an item, a system): added one by one,
// removed together by Clear or when the list goes.
class EventSubscriptions {
public:
    // Listens under the key for as long as this list keeps it.
    void Add(std::string_view key, const EventCallback& callback);
    void Clear() { held_.clear(); }
    bool Empty() const { return held_.empty(); }
    std::size_t Size() const { return held_.size(); }

private:
    std::vector<EventSubscription> held_;
};

class EventCenter : public ManagerSingleton<EventCenter> {
public:
    // Listens under the key while the returned handle lives. An equal callback
    // already under the key (or an empty one, logged) gives an empty handle, so
    // two handles never remove one listener.
    EventSubscription Subscribe(std::string_view key, const EventCallback& callback);

    // Appends the callback under the key, unless an equal one is there already.
    // The empty string is a valid key here.
    void AddListener(std::string_view key, const EventCallback& callback);
    // Removes the equal callback; the former last listener takes its place.
    void RemoveListener(std::string_view key, const EventCallback& callback);
    // Calls every callback under the key with `args`. An empty key is an error (logged).
    void Dispatch(std::string_view key, const EventArgs& args = {});

    // How many callbacks are under the key (0 for an unknown key).
    std::size_t ListenerCount(std::string_view key) const;
    // Every key that has a callback under it now, sorted.
    std::vector<std::string> ListenedKeys() const;

private:
    using List = std::vector<EventCallback>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // The key's list, made writable: copied first when a dispatch holds it.
    List& WritableList(std::shared_ptr<List>& list);

    // A key's list stays once created, also when it becomes empty.
    std::unordered_map<std::string, std::shared_ptr<List>, KeyHash, std::equal_to<>> listeners_;
};

}  // namespace quillfen
