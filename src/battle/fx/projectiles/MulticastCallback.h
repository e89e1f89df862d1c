// A callback several launchers can hook: handlers are added, never removed one
// by one, and run in the order they were added. A handler that throws is
// logged and the others still run. Invoking walks a copy, so a handler may add
// handlers or clear the list meanwhile (they take effect on the next call).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen {

template <class... Args>
class MulticastCallback {
public:
    using Handler = std::function<void(Args...)>;

    MulticastCallback& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    explicit operator bool() const { return !handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                engine::Log::Error("projectile", std::string("A projectile handler failed: ") + e.what());
            } catch (...) {
                engine::Log::Error("projectile", "A projectile handler failed");
            }
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace quillfen
