// A list of callbacks that a control raises (a button's click, a toggle's
// change). Listeners run in the order they were added, over a snapshot, so a
// listener may add or remove listeners; one that throws is logged and the
// rest still run. Screens clear and re-add their listeners when they set up.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::engine {

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Callback callback) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(callback)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Takes every listener off; ids go on counting, so an id handed out before names none added after.
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!e.callback) continue;
            try {
                e.callback(args...);
            } catch (const std::exception& ex) {
                Log::Error("ui", std::string("listener threw: ") + ex.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace quillfen::engine
