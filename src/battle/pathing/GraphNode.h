// The base of graph nodes: just the node's slot in its graph, -1 (InvalidIndex)
// until a graph adds it and again after the graph removes it. Graphs share their
// nodes with their users (the explore map keeps them in its lane lists).
#pragma once

#include <memory>

#include "battle/pathing/IIndexed.h"

namespace quillfen {

class GraphNode : public IIndexed {
public:
    static constexpr int InvalidIndex = -1;

    explicit GraphNode(int index) : index_(index) {}

    int GetIndex() const override { return index_; }
    void SetIndex(int index) override { index_ = index; }

    // A new node with the same index.
    virtual std::shared_ptr<GraphNode> Clone() const;

protected:
    GraphNode(const GraphNode&) = default;
    GraphNode& operator=(const GraphNode&) = default;

private:
    int index_;
};

}  // namespace quillfen
