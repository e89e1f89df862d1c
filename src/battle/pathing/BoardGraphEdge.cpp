/*
 * Copies a board edge's ends and cost into a separately owned edge.
 */
#include "battle/pathing/BoardGraphEdge.h"

namespace quillfen {

std::shared_ptr<GraphEdge> BoardGraphEdge::Clone() const {
    return std::make_shared<BoardGraphEdge>(GetFrom(), GetTo(), GetCost());
}

}  // namespace quillfen
