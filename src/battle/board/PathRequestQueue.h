// Spreads the roles' path searches over logic steps. Planners whose search runs
// wait here; each logic tick steps them round-robin, one search step at a time,
// until the step count passes the budget (so 101 steps a tick) or none is left.
// A planner whose step ends its search (found or not) leaves the queue; it has
// told its role the answer by then. The cursor carries over between ticks.
//
// A battle system registered right after the battlefield graph; the battle loop
// ticks it after the world, so a path asked for in a step is first advanced in
// the same step. It does not own the planners: each belongs to its role's
// navigator and takes itself out when it cancels or is destroyed.
#pragma once

#include <string_view>
#include <vector>

#include "battle/pathing/IPathRequestQueue.h"
#include "core/GameSystem.h"
#include "core/ILogicTickSystem.h"

namespace quillfen {

class PathRequestQueue : public GameSystem,
                         public ILogicTickSystem,
                         public IPathRequestQueue {
public:
    static constexpr std::string_view ClassName = "PathRequestQueue";

    PathRequestQueue();

    // Appends the planner unless it is queued already.
    void Add(PathPlanner& planner) override;
    // Takes the planner out; the cursor stays where it is.
    void Remove(PathPlanner& planner) override;
    void LogicTick(int ms) override;
    void LateLogicTick() override {}

    // Test seam: the queue tests read who waits and where the next tick begins.
    const std::vector<PathPlanner*>& Requests() const { return requests; }
    int Cursor() const { return cursor; }

private:
    std::vector<PathPlanner*> requests;
    int maxStepsPerTick;
    int cursor = 0;
};

}  // namespace quillfen
