#include "battle/pathing/MapGraphEdge.h"

namespace quillfen {

MapGraphEdge::MapGraphEdge(int from, int to, float cost) : GraphEdge() {
    SetFrom(from);
    SetTo(to);
    SetCost(cost);
    id_ = nextId++;
}

std::shared_ptr<GraphEdge> MapGraphEdge::Clone() const {
    return std::make_shared<MapGraphEdge>(GetFrom(), GetTo(), GetCost());
}

}  // namespace quillfen
