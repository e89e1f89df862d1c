// The edge of the explore map's graph, with the id its map gave it: each map numbers
// its own edges from 0, so the edges of one map have distinct ids and two maps in one
// process number alike; the map screen keys its edge widgets by the id and the saved
// run stores it. A restored edge is given its saved id.
#pragma once

#include "battle/pathing/GraphEdge.h"

namespace quillfen {

class MapGraphEdge final : public GraphEdge {
public:
    MapGraphEdge(int from, int to, float cost, int id = 0);

    // The edge id (not a node index, despite the name).
    int GetIndex() const { return id_; }
    // Gives a restored edge the id the saved run stored with it.
    void SetId(int id) { id_ = id; }

    // A copy with the same ends, cost and id.
    std::shared_ptr<GraphEdge> Clone() const override;

private:
    int id_ = 0;
};

}  // namespace quillfen
