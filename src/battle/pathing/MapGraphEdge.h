// The edge of the explore map's graph. Every edge made in the program (clones
// included) takes the next id of one counter that is never reset, so the edges of
// one map have distinct ids; the map screen keys its edge widgets by the id and the
// saved run stores it. A restored edge is given its saved id with SetId.
#pragma once

#include "battle/pathing/GraphEdge.h"

namespace quillfen {

class MapGraphEdge final : public GraphEdge {
public:
    MapGraphEdge(int from, int to, float cost);

    // The edge id (not a node index, despite the name).
    int GetIndex() const { return id_; }
    void SetId(int id) { id_ = id; }

    // A copy with the same ends and cost and a new id.
    std::shared_ptr<GraphEdge> Clone() const override;

    // The id the next edge takes.
    static int NextId() { return nextId; }

private:
    static inline int nextId = 0;
    int id_ = 0;
};

}  // namespace quillfen
