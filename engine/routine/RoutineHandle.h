// A checked reference to a started routine: tells whether it still runs and
// lets its starter stop it or another routine wait for it. Empty handles (a
// refused start) report not running. Copies refer to the same routine.
#pragma once

#include <memory>

namespace quillfen::engine {

namespace detail {
struct RoutineEntry;
}

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}

    // True until the routine ends, throws, is stopped or loses its owner.
    bool IsRunning() const;
    // Stops the routine (nothing when it has ended already).
    void Stop() const;

    std::shared_ptr<detail::RoutineEntry> Lock() const { return entry_.lock(); }

private:
    std::weak_ptr<detail::RoutineEntry> entry_;
};

}  // namespace quillfen::engine
