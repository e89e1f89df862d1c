// The base of the time-sliced graph searches: a search is made for one request and
// advanced one bounded slice per Step, so that the searches of many roles share a
// logic tick. After a step returned FOUND the three result operations describe the
// path; each builds a new collection that the caller owns.
//
// The path planner owns its current search and talks to it only through this base.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "battle/pathing/PathEdge.h"

namespace quillfen {

enum class GraphSearchKind : std::int32_t { ASTAR = 0, DIJKSTRA = 1 };

enum class GraphSearchResult : std::int32_t {
    NOT_FOUND = 0,   // over, no target reached; later steps say so again
    FOUND = 1,       // over, target reached; do not step again
    INCOMPLETE = 2,  // step again
};

template <class E>
class GraphSearch {
public:
    virtual ~GraphSearch() = default;
    GraphSearch(const GraphSearch&) = delete;
    GraphSearch& operator=(const GraphSearch&) = delete;

    GraphSearchKind GetSearchKind() const { return searchKind; }

    virtual GraphSearchResult Step() = 0;
    // The sum of the path's edge costs; 0 when the start is the target.
    virtual float GetCostToTarget() const = 0;
    // Node indices from the target back to the start, both included.
    virtual std::vector<int> GetPathToTarget() const = 0;
    // The path in walking order, one element per graph edge; empty without a target
    // or when the start is the target.
    virtual std::list<PathEdge> GetPathAsPathEdges() const = 0;

protected:
    explicit GraphSearch(GraphSearchKind kind) : searchKind(kind) {}

private:
    const GraphSearchKind searchKind;
};

}  // namespace quillfen
