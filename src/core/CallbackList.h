// CallbackList: the game's hook lists (a role's death, damage and hit, the
// animation-event table, the property-change listeners, the iOS cloud bridge's
// finished hook). Subscribing appends a delegate, unsubscribing removes the
// last equal entry (a delegate built anew for the same receiver and handler is
// equal), invoking calls every entry in
// subscription order over a snapshot, so a callback may subscribe or
// unsubscribe while the list runs; such a change counts from the next call.
// Owned by the object that offers the hook; it does not own the receivers.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Delegate.h"

namespace quillfen {

template <class Signature>
class CallbackList;

template <class... Args>
class CallbackList<void(Args...)> {
public:
    using Callback = EventCallback<Args...>;

    void Add(const Callback& callback) {
        if (!callback) return;
        Writable().push_back(callback);
    }

    // Removes the most recently added equal entry; nothing when there is none.
    void Remove(const Callback& callback) {
        if (!entries_) return;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i] == callback) {
                std::vector<Callback>& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Invoke(Args... args) const {
        if (!entries_ || entries_->empty()) return;
        const std::shared_ptr<const std::vector<Callback>> snapshot = entries_;
        for (const Callback& callback : *snapshot) callback(args...);
    }

    bool Empty() const { return !entries_ || entries_->empty(); }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }
    void Clear() { entries_.reset(); }

private:
    // Copy-on-write: a walk in progress keeps the list it started with.
    std::vector<Callback>& Writable() {
        if (!entries_) {
            entries_ = std::make_shared<std::vector<Callback>>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<std::vector<Callback>>(*entries_);
        }
        return *entries_;
    }

    std::shared_ptr<std::vector<Callback>> entries_;
};

}  // namespace quillfen
