// The edge of the battle board's navigation graph: cost 1 between cells of a row
// or column, 1.4142135 between diagonal cells. Built by the battlefield graph; the
// undirected board graph stores its reverse as a clone, so Clone keeps this type.
#pragma once

#include "battle/pathing/GraphEdge.h"

namespace quillfen {

class BoardGraphEdge final : public GraphEdge {
public:
    BoardGraphEdge(int from, int to, float cost) : GraphEdge(from, to, cost) {}

    std::shared_ptr<GraphEdge> Clone() const override;
};

}  // namespace quillfen
