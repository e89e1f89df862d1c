// Runs the routines of the game. Owned by the Engine (Engine::Current().Routines());
// the frame loop calls RunRoutinesPhase after the Update phase and
// RunEndOfFramePhase after LateUpdate. A routine's first step runs at once,
// inside Start; later steps run when what it waits for has come.
//
// Every routine has an owner, a node or a component: once the owner is
// destroyed the routine is dropped before its next step. Stop ends a routine
// early. A routine that throws is logged on the "routine" channel and ends;
// routines waiting for it go on, and the frame goes on. Sub-routines run with
// a co_await end with the routine that runs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace quillfen::engine {

class Component;
class Node;

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // An empty routine, or an owner already destroyed, gives an empty handle.
    RoutineHandle Start(Component& owner, Routine routine);
    RoutineHandle Start(Node& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    // Every routine owned by this component (or owned by this node itself).
    void StopAll(const Component& owner);
    void StopAll(const Node& owner);
    std::size_t Count() const { return entries_.size(); }

    // Frame loop entry points.
    void RunRoutinesPhase();
    void RunEndOfFramePhase();
    // Drops every routine; later starts are refused.
    void Shutdown();

private:
    friend struct Routine::NestedAwaiter;
    friend struct Routine::HandleAwaiter;
    using EntryPtr = std::shared_ptr<detail::RoutineEntry>;

    RoutineHandle Add(EntryPtr entry, Routine::Handle handle);
    EntryPtr Register(EntryPtr entry, Routine::Handle handle);
    void Resume(std::uint64_t id);
    void Finish(const EntryPtr& entry);
    bool Ready(detail::RoutineEntry& entry, std::uint64_t frame);
    // Sub-routine started by a co_await in `parent`; true when the parent must wait.
    bool StartNested(std::uint64_t parentId, Routine::Handle child);
    bool WaitFor(std::uint64_t waiterId, const EntryPtr& target);

    std::map<std::uint64_t, EntryPtr> entries_;
    std::uint64_t nextId_ = 1;
    bool shuttingDown_ = false;
};

// Starts a routine on the current engine's runner.
RoutineHandle StartRoutine(Component& owner, Routine routine);
RoutineHandle StartRoutine(Node& owner, Routine routine);

}  // namespace quillfen::engine
