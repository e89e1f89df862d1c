// The queue that spreads the planners' searches over logic ticks (round-robin,
// within a budget of steps per tick). It holds planners by reference while their
// search runs; a planner takes itself out when it cancels or is destroyed, so the
// queue never steps a planner that is gone. The battle's path request queue
// implements it.
#pragma once

namespace quillfen {

class PathPlanner;

class IPathRequestQueue {
public:
    virtual ~IPathRequestQueue() = default;
    // Appends the planner unless it is already queued.
    virtual void Add(PathPlanner& planner) = 0;
    // Takes the planner out; nothing when it is not queued.
    virtual void Remove(PathPlanner& planner) = 0;
};

}  // namespace quillfen
