// A directed link from one node index to another with a float cost: the edge of
// every graph, and the base of BoardGraphEdge and MapGraphEdge. An edge knows its
// ends only as indices, so it can be copied without touching the graph. Graphs
// share their edges with callers (shared ownership); searches keep plain pointers
// to them while they hold the graph itself.
#pragma once

#include <memory>

#include "battle/pathing/IGraphEdge.h"

namespace quillfen {

class GraphEdge : public IGraphEdge {
public:
    // From -1, To -1, Cost 1: an edge built without ends.
    GraphEdge() = default;
    explicit GraphEdge(float cost) : cost_(cost) {}
    GraphEdge(int from, int to, float cost) : from_(from), to_(to), cost_(cost) {}

    int GetFrom() const final { return from_; }
    void SetFrom(int from) final { from_ = from; }
    int GetTo() const final { return to_; }
    void SetTo(int to) final { to_ = to; }
    float GetCost() const final { return cost_; }
    void SetCost(float cost) final { cost_ = cost; }

    // A new, independent edge of the same kind with the same ends and cost.
    // Subclasses override it so that an undirected graph's reverse copy keeps their type.
    virtual std::shared_ptr<GraphEdge> Clone() const;

protected:
    GraphEdge(const GraphEdge&) = default;
    GraphEdge& operator=(const GraphEdge&) = default;

private:
    int from_ = -1;
    int to_ = -1;
    float cost_ = 1.0f;
};

}  // namespace quillfen
