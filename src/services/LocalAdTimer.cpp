/*
 * Counts delayed callbacks down by frame time, through a task registered at construction. The task
 * captures this, so the destructor must remove it; callbacks still waiting are then dropped unrun.
 */
#include "services/LocalAdTimer.h"

#include <utility>

#include "engine/core/FrameTasks.h"

namespace quillfen {

LocalAdTimer::LocalAdTimer() {
    taskId_ = engine::FrameTasks::Add(engine::FramePhase::Update,
                                      [this](const engine::FrameContext& frame) { Advance(frame.unscaledDeltaTime); });
}

LocalAdTimer::~LocalAdTimer() {
    engine::FrameTasks::Remove(taskId_);
}

void LocalAdTimer::After(float seconds, std::function<void()> callback) {
    pending_.push_back({seconds, std::move(callback)});
}

void LocalAdTimer::Advance(float seconds) {
    std::vector<Pending> walking;
    walking.swap(pending_);
    std::vector<std::function<void()>> due;
    for (Pending& entry : walking) {
        // With waits of 0.5 and 0.1 seconds, an advance of 0.2 leaves 0.3 on the first and makes
        // the second due.
        entry.remaining -= seconds;
        if (entry.remaining <= 0.0f) {
            due.push_back(std::move(entry.callback));
        } else {
            pending_.push_back(std::move(entry));
        }
    }
    // pending_ is whole again before any callback can add to it.
    for (auto& callback : due) {
        if (callback) callback();
    }
}

}  // namespace quillfen
