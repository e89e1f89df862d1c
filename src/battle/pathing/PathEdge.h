// One step of a planned path: the board-local positions of its two end cells and
// the cost of the graph edge between them. It copies its values, so it stays valid
// whatever happens to the graph. A search hands a path out as a linked list of
// these; the role's navigator keeps the list and its place on it.
#pragma once

#include "engine/math/Vector.h"

namespace quillfen {

class PathEdge {
public:
    PathEdge(engine::Vector3 source, engine::Vector3 destination, float cost)
        : source_(source), destination_(destination), cost_(cost) {}

    engine::Vector3 GetSource() const { return source_; }
    engine::Vector3 GetDestination() const { return destination_; }
    float GetCost() const { return cost_; }

    bool operator==(const PathEdge&) const = default;

private:
    engine::Vector3 source_;
    engine::Vector3 destination_;
    float cost_;
};

}  // namespace quillfen
