/*
 * Clone rebuilds the edge through the constructor, so a copy made through the base class keeps its
 * id.
 */
#include "battle/pathing/MapGraphEdge.h"

namespace quillfen {

MapGraphEdge::MapGraphEdge(int from, int to, float cost, int id) : GraphEdge(), id_(id) {
    SetFrom(from);
    SetTo(to);
    SetCost(cost);
}

std::shared_ptr<GraphEdge> MapGraphEdge::Clone() const {
    return std::make_shared<MapGraphEdge>(GetFrom(), GetTo(), GetCost(), id_);
}

}  // namespace quillfen
