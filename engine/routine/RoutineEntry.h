// The runner's record of one routine (internal to engine/routine).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

namespace quillfen::engine::detail {

struct RoutineEntry {
    std::uint64_t id = 0;
    RoutineRunner* runner = nullptr;
    Routine::Handle handle;
    bool ownedByComponent = false;
    std::weak_ptr<Component> component;
    NodeHandle node;
    std::weak_ptr<Node> nodeRef;  // held strongly while a step runs
    std::string ownerPath;        // for messages
    bool running = false;
    bool cancelled = false;
    bool finished = false;
    std::vector<std::uint64_t> waiters;  // routines waiting for this one to end
    std::vector<std::uint64_t> nested;   // sub-routines this one runs and waits for

    bool OwnerAlive() const {
        if (ownedByComponent) {
            const auto c = component.lock();
            return c && !c->IsDestroyed();
        }
        return static_cast<bool>(node);
    }
};

}  // namespace quillfen::engine::detail
