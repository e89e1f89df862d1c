#include "battle/pathing/GraphEdge.h"

namespace quillfen {

std::shared_ptr<GraphEdge> GraphEdge::Clone() const {
    // Copy the fields directly: no constructor default may slip in.
    return std::shared_ptr<GraphEdge>(new GraphEdge(*this));
}

}  // namespace quillfen
