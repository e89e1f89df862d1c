/*
 * Both calls go through a weak reference to the runner's record: once it is gone, IsRunning is
 * false and Stop does nothing.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineEntry.h"
#include "engine/routine/RoutineRunner.h"

namespace quillfen::engine {

bool RoutineHandle::IsRunning() const {
    const auto entry = entry_.lock();
    return entry && !entry->finished && !entry->cancelled;
}

void RoutineHandle::Stop() const {
    const auto entry = entry_.lock();
    if (entry && entry->runner) entry->runner->Stop(*this);
}

}  // namespace quillfen::engine
