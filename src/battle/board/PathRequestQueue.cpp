/*
 * Advances the waiting path searches in turn within a step budget for each tick.
 */
#include "battle/board/PathRequestQueue.h"

#include <algorithm>

#include "battle/pathing/PathPlanner.h"

namespace quillfen {

PathRequestQueue::PathRequestQueue() : maxStepsPerTick(100) {}

void PathRequestQueue::Add(PathPlanner& planner) {
    if (std::find(requests.begin(), requests.end(), &planner) == requests.end()) requests.push_back(&planner);
}

void PathRequestQueue::Remove(PathPlanner& planner) {
    const auto found = std::find(requests.begin(), requests.end(), &planner);
    if (found != requests.end()) requests.erase(found);
}

void PathRequestQueue::LogicTick(int /*ms*/) {
    int steps = 0;
    while (!requests.empty()) {
        // Remove leaves the cursor alone, so it can point past the end after the list shrinks.
        if (cursor >= static_cast<int>(requests.size())) cursor = 0;
        if (requests[static_cast<std::size_t>(cursor)]->StepSearch() != GraphSearchResult::INCOMPLETE) {
            requests.erase(requests.begin() + cursor);
            // Erasing shifts the next planner into this index. With A, B, C and cursor 1, B ends,
            // C moves to 1, and the cursor goes to 0 and back to 1.
            --cursor;
        }
        ++steps;
        ++cursor;
        // The tick stops only once the count is past the budget: 101 steps at most.
        if (steps > maxStepsPerTick) break;
    }
}

}  // namespace quillfen
