// The common interface of the graphs of nodes and edges: build, change, query and
// walk. SparseDigraph carries the battle board, SparseGraph the explore map; the
// searches and the path query reach a graph only through this interface.
//
// Nodes and edges are shared with callers. GetNode and GetEdge hand out the stored
// pointer itself (callers copy it to keep it); GetNodeEdges hands out the stored
// list, or null for an index that is not there. GetNode of a node that is not there
// throws "invalid index" on the board's graph (SparseDigraph), and logs it and
// yields null on the map's graph (SparseGraph).
#pragma once

#include <memory>
#include <vector>

#include "battle/pathing/GraphEdgeSequence.h"
#include "battle/pathing/GraphNodeSequence.h"

namespace quillfen {

template <class N, class E>
class IGraph {
public:
    using NodeType = N;
    using EdgeType = E;
    using NodePtr = std::shared_ptr<N>;
    using EdgePtr = std::shared_ptr<E>;
    using EdgeList = std::vector<EdgePtr>;

    virtual ~IGraph() = default;

    virtual const NodePtr& GetNode(int index) const = 0;
    // The first stored edge from `from` to `to`, or null.
    virtual const EdgePtr& GetEdge(int from, int to) const = 0;
    virtual void AddEdge(EdgePtr edge) = 0;
    virtual void RemoveEdge(int from, int to) = 0;
    // Returns the slot count after the addition; the new index is read from the node.
    virtual int AddNode(NodePtr node) = 0;
    virtual void RemoveNode(int index) = 0;
    // Slots, removed nodes and empty slots included.
    virtual int GetNodeCount() const = 0;
    virtual int GetEdgeCount() const = 0;
    virtual GraphNodeSequence<N> GetNodes() const = 0;
    virtual GraphEdgeSequence<E> GetEdges() const = 0;
    // The node's own stored list of leaving edges, or null.
    virtual const EdgeList* GetNodeEdges(int index) const = 0;
    virtual bool IsDigraph() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool HasNode(int index) const = 0;
    virtual bool HasEdge(int from, int to) const = 0;
    virtual void Clear() = 0;

    // The board graph's name for HasNode.
    bool IsNodePresent(int index) const { return HasNode(index); }

protected:
    static inline const NodePtr noNode{};
    static inline const EdgePtr noEdge{};
};

}  // namespace quillfen
