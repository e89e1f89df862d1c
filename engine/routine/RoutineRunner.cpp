/*
 * Drives coroutines step by step from a table of records keyed by id. Start fills a record with
 * its owner and passes it through Add and Register to Resume, which runs one step. Between steps
 * the coroutine's promise says what it waits for: the two frame phases resume routines waiting for
 * a frame, a time, a condition, an operation or the end of the frame, while Finish wakes those
 * waiting for another routine. Steps and frame destructors can call back into the runner, so loops
 * work on copied ids or records and look each id up again.
 */
#include "engine/routine/RoutineRunner.h"

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineEntry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace quillfen::engine {
namespace {

using Kind = detail::RoutineWait::Kind;

// Rethrowing is how the exception behind the pointer is reached; the pointer must not be null,
// which Resume checks before calling.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

RoutineRunner::~RoutineRunner() {
    Shutdown();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->ownedByComponent = true;
    // A weak reference, so a waiting routine does not keep its owner alive.
    entry->component = owner.weak_from_this();
    const Node* node = owner.IsDestroyed() ? nullptr : owner.NodePtr();
    entry->ownerPath = node ? node->Path() + " (" + std::string(owner.TypeName()) + ")" : std::string(owner.TypeName());
    // From here Add has charge of the coroutine frame: it either destroys it or registers it.
    return Add(std::move(entry), routine.Release());
}

RoutineHandle RoutineRunner::Start(Node& owner, Routine routine) {
    auto entry = std::make_shared<detail::RoutineEntry>();
    // ownedByComponent stays false, so OwnerAlive asks this handle; nodeRef is there for Resume to
    // hold the node during a step.
    entry->node = owner.Handle();
    entry->nodeRef = owner.weak_from_this();
    entry->ownerPath = owner.Path();
    return Add(std::move(entry), routine.Release());
}

RoutineHandle RoutineRunner::Add(EntryPtr entry, Routine::Handle handle) {
    if (!handle) return {};
    if (shuttingDown_) {
        handle.destroy();
        Log::Warning("routine", "routine on " + entry->ownerPath + " started during shutdown; dropped");
        return {};
    }
    if (!entry->OwnerAlive()) {
        handle.destroy();
        Log::Warning("routine", "routine not started: its owner " + entry->ownerPath + " is destroyed");
        return {};
    }
    EntryPtr added = Register(std::move(entry), handle);
    // Made before the first step, which may already end the routine; the caller then gets a handle
    // that reports not running.
    RoutineHandle result{added};
    Resume(added->id);
    return result;
}

RoutineRunner::EntryPtr RoutineRunner::Register(EntryPtr entry, Routine::Handle handle) {
    // Ids only grow and are not reused, so the map runs in start order and an old id left in a
    // waiters or nested list is simply not found.
    entry->id = nextId_++;
    entry->runner = this;
    entry->handle = handle;
    handle.promise().runner = this;
    handle.promise().id = entry->id;
    // The record must be in the table before the first step, because Resume, StartNested and
    // WaitFor find routines by id.
    entries_.emplace(entry->id, entry);
    return entry;
}

void RoutineRunner::Resume(std::uint64_t id) {
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    const EntryPtr entry = it->second;  // keeps the record while the step runs
    // A coroutine may not be resumed while it is already executing, so a nested call for a running
    // routine returns here.
    if (entry->finished || entry->running) return;
    if (entry->cancelled || !entry->OwnerAlive()) {
        Finish(entry);
        return;
    }
    // Clears the wait that has just been met; the step sets a new one if it suspends again.
    entry->handle.promise().wait = {};
    // A step may destroy its own owner (a scene load from a routine of the
    // old scene); the owner's memory stays valid until the step returns.
    const std::shared_ptr<Component> keepComponent = entry->component.lock();
    const std::shared_ptr<Node> keepNode = entry->nodeRef.lock();
    entry->running = true;
    entry->handle.resume();
    entry->running = false;
    const auto& promise = entry->handle.promise();
    if (promise.error) {
        Log::Error("routine", "routine on " + entry->ownerPath + " threw: " + Describe(promise.error));
        // Routines waiting for this one are woken by Finish just as after a normal end.
        Finish(entry);
    } else if (entry->handle.done() || entry->cancelled || !entry->OwnerAlive()) {
        // Stop and owner destruction during the step take effect only here, since the frame could
        // not be destroyed while it was executing.
        Finish(entry);
    }
}

void RoutineRunner::Finish(const EntryPtr& entry) {
    if (entry->finished) return;
    // Set before anything else, so a call that comes back here through a destructor or a
    // sub-routine returns at once.
    entry->finished = true;
    entries_.erase(entry->id);
    // Sub-routines are parts of this one and end with it.
    for (const std::uint64_t child : entry->nested) {
        const auto it = entries_.find(child);
        if (it == entries_.end()) continue;
        const EntryPtr c = it->second;
        c->cancelled = true;
        // A sub-routine in the middle of a step is only marked; its own Resume finishes it when
        // that step returns.
        if (!c->running) Finish(c);
    }
    // Destroying the frame runs the destructors of its locals, which may
    // start or stop routines; the record is out of the table by now.
    const Routine::Handle handle = std::exchange(entry->handle, {});
    // The record's handle is already empty, so the frame is destroyed once.
    if (handle) handle.destroy();
    if (shuttingDown_) return;
    for (const std::uint64_t waiter : entry->waiters) {
        const auto it = entries_.find(waiter);
        if (it == entries_.end()) continue;
        const auto& wait = it->second->handle.promise().wait;
        // The waiter may have ended or moved on to another wait since it was listed. If routine 1
        // waits for routine 2, Finish of 2 resumes 1 only while its wait still names id 2; its
        // next step then runs inside this call.
        if (wait.kind == Kind::Routine && wait.routineId == entry->id) Resume(waiter);
    }
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    const EntryPtr entry = handle.Lock();
    // A handle from another runner is ignored, as is one whose routine has ended.
    if (!entry || entry->finished || entry->runner != this) return;
    entry->cancelled = true;
    // A routine that stops itself ends when its current step returns.
    if (!entry->running) Finish(entry);
}

void RoutineRunner::StopAll(const Component& owner) {
    // Collected first because Stop erases from entries_. Sub-routines share their parent's owner
    // and match too; one that already ended with its parent is skipped by Stop.
    std::vector<EntryPtr> matches;
    for (const auto& [id, entry] : entries_) {
        if (entry->ownedByComponent && entry->component.lock().get() == &owner) matches.push_back(entry);
    }
    for (const auto& e : matches) Stop(RoutineHandle(e));
}

void RoutineRunner::StopAll(const Node& owner) {
    std::vector<EntryPtr> matches;
    for (const auto& [id, entry] : entries_) {
        if (!entry->ownedByComponent && entry->node.Get() == &owner) matches.push_back(entry);
    }
    for (const auto& e : matches) Stop(RoutineHandle(e));
}

bool RoutineRunner::Ready(detail::RoutineEntry& entry, std::uint64_t frame) {
    const detail::RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case Kind::NextFrame:
            // A wait stamped in frame 10 is not ready in frame 10 but is in frame 11, so a routine
            // cannot run twice on one such wait in the same frame.
            return wait.frame < frame;
        case Kind::Seconds:
            // The frame test comes first, so even a wait of zero seconds lasts until a later
            // frame.
            return wait.frame < frame && detail::ClockNow(wait.clock) >= wait.until;
        case Kind::Until:
            // The condition is not called in the frame the wait began; an empty one is never met.
            return wait.frame < frame && wait.condition && wait.condition();
        case Kind::Async:
            // No frame test here: an operation that is already done, or a null one, lets the
            // routine go on in this phase.
            return !wait.operation || wait.operation->IsDone();
        case Kind::None:
        case Kind::EndOfFrame:
        case Kind::Routine:
            // These are not resumed from here: RunEndOfFramePhase and Finish see to the last two.
            return false;
    }
    return false;
}

void RoutineRunner::RunRoutinesPhase() {
    const std::uint64_t frame = Time::FrameCount();
    // Resuming changes entries_, so the ids are copied. A routine started during this phase is not
    // in the copy and is first looked at in the next frame.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    for (const std::uint64_t id : ids) {
        const auto it = entries_.find(id);
        // A routine resumed earlier in this loop may have ended this one.
        if (it == entries_.end()) continue;
        const EntryPtr entry = it->second;
        if (entry->running) continue;
        // Checked before Ready, so a condition that may refer to a destroyed owner is not called.
        if (!entry->OwnerAlive()) {
            Finish(entry);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*entry, frame);
        } catch (const std::exception& e) {
            Log::Error("routine", "wait condition of routine on " + entry->ownerPath + " threw: " + e.what());
            Finish(entry);
            continue;
        }
        if (ready) Resume(id);
    }
}

void RoutineRunner::RunEndOfFramePhase() {
    // Routines that begin to wait for the end of the frame during this phase
    // wait for the end of the next one.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : entries_) {
        if (!entry->running && entry->handle.promise().wait.kind == Kind::EndOfFrame) ids.push_back(id);
    }
    for (const std::uint64_t id : ids) {
        const auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        if (it->second->handle.promise().wait.kind != Kind::EndOfFrame) continue;
        // Resume checks the owner itself and drops the routine if it is gone.
        Resume(id);
    }
}

bool RoutineRunner::StartNested(std::uint64_t parentId, Routine::Handle child) {
    const auto parentIt = entries_.find(parentId);
    if (parentIt == entries_.end() || shuttingDown_) {
        child.destroy();
        // False tells the parent not to wait, so it goes on without the sub-routine.
        return false;
    }
    const EntryPtr parent = parentIt->second;
    auto entry = std::make_shared<detail::RoutineEntry>();
    entry->ownedByComponent = parent->ownedByComponent;
    entry->component = parent->component;
    entry->node = parent->node;
    entry->nodeRef = parent->nodeRef;
    entry->ownerPath = parent->ownerPath;
    const EntryPtr added = Register(std::move(entry), child);
    // Listed before the child's first step, so that if this step stops the parent, the parent's
    // Finish still finds the child.
    parent->nested.push_back(added->id);
    Resume(added->id);
    // A child that ended within its first step makes this false, and the parent goes on without
    // suspending.
    return WaitFor(parentId, added);
}

bool RoutineRunner::WaitFor(std::uint64_t waiterId, const EntryPtr& target) {
    const auto it = entries_.find(waiterId);
    if (it == entries_.end() || target->finished) return false;
    // Only the end of the target wakes a waiter, so a routine waiting for itself would never be
    // resumed.
    if (target->id == waiterId) {
        Log::Error("routine", "routine on " + target->ownerPath + " waits for itself; going on");
        return false;
    }
    auto& wait = it->second->handle.promise().wait;
    wait = {};
    wait.kind = Kind::Routine;
    wait.routineId = target->id;
    target->waiters.push_back(waiterId);
    return true;
}

void RoutineRunner::Shutdown() {
    shuttingDown_ = true;
    // Begins again from the front each time, since Finish may remove sub-routines as well; every
    // pass removes at least one entry.
    while (!entries_.empty()) {
        const EntryPtr entry = entries_.begin()->second;
        if (entry->running) {
            // Shutdown from inside a routine: it is dropped when its step returns.
            entry->cancelled = true;
            // Taken out so the loop can end; the Resume still on the stack holds the record and
            // finishes it.
            entries_.erase(entries_.begin());
            continue;
        }
        Finish(entry);
    }
}

// Engine::Current throws std::logic_error when no engine is running.
RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return Engine::Current().Routines().Start(owner, std::move(routine));
}

RoutineHandle StartRoutine(Node& owner, Routine routine) {
    return Engine::Current().Routines().Start(owner, std::move(routine));
}

}  // namespace quillfen::engine
