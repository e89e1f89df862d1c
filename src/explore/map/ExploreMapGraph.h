// The graph of an explore map: a sparse directed graph of explore nodes and map
// edges, with nothing of its own. Owned by the explore map; a build or a load
// replaces it whole.
#pragma once

#include "battle/pathing/MapGraphEdge.h"
#include "battle/pathing/SparseGraph.h"
#include "explore/map/ExploreMapNode.h"

namespace quillfen {

class ExploreMapGraph : public SparseGraph<ExploreMapNode, MapGraphEdge> {};

}  // namespace quillfen
