/*
 * Clones a node by index alone; a subclass without its own override yields a plain GraphNode.
 */
#include "battle/pathing/GraphNode.h"

namespace quillfen {

std::shared_ptr<GraphNode> GraphNode::Clone() const {
    return std::make_shared<GraphNode>(GetIndex());
}

}  // namespace quillfen
