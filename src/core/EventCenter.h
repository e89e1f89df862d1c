// The string-keyed event centre that decouples systems from screens and from
// each other. Listeners add a callback under a key; a dispatch of the key hands
// the same argument array to every callback under it, in list order.
//
// A process-wide manager singleton (EventCenter::Instance()), created on first
// use. Listeners remove their own callbacks when their owner closes: nothing
// removes them on scene changes.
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
#include <vector>

#include "core/Delegate.h"
#include "core/ManagerSingleton.h"

namespace quillfen {

using EventArgs = std::vector<std::any>;
using EventCallback = Delegate<void(const EventArgs&)>;

class EventCenter : public ManagerSingleton<EventCenter> {
public:
    // Appends the callback under the key, unless an equal one is there already.
    // The empty string is a valid key here.
    void AddListener(std::string_view key, const EventCallback& callback);
    // Removes the equal callback; the former last listener takes its place.
    void RemoveListener(std::string_view key, const EventCallback& callback);
    // Calls every callback under the key with `args`. An empty key is an error (logged).
    void Dispatch(std::string_view key, const EventArgs& args = {});

    // How many callbacks are under the key (0 for an unknown key).
    std::size_t ListenerCount(std::string_view key) const;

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
