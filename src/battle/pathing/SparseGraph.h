// Directed sparse graph of the explore map. Node slots are never compacted:
// removing a node marks it -1 and culls every edge that touches a removed node, so
// the other indices stay valid for the saved run, the visited path and the map
// screen. Each slot keeps the edges that leave it and the edges that arrive at it;
// both lists hold the same edge objects. The explore map owns its graph and builds
// it while it generates or restores a map.
//
// GetNode of a missing node logs "invalid index" and yields null; callers test it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/pathing/IGraph.h"
#include "engine/core/Log.h"

namespace quillfen {

template <class N, class E>
class SparseGraph : public IGraph<N, E> {
public:
    using typename IGraph<N, E>::NodePtr;
    using typename IGraph<N, E>::EdgePtr;
    using typename IGraph<N, E>::EdgeList;

    SparseGraph() = default;
    SparseGraph(const SparseGraph&) = delete;
    SparseGraph& operator=(const SparseGraph&) = delete;

    const NodePtr& GetNode(int index) const override {
        if (!HasNode(index)) {
            engine::Log::Info("pathing", "invalid index");
            return this->noNode;
        }
        return nodes_[Slot(index)];
    }

    const EdgePtr& GetEdge(int from, int to) const override {
        const EdgePtr* e = Find(from, to);
        return e ? *e : this->noEdge;
    }

    void AddEdge(EdgePtr edge) override {
        if (!edge) throw std::invalid_argument("AddEdge null edge");
        const int f = edge->GetFrom();
        const int t = edge->GetTo();
        // Ends below -1 come from no builder; refuse them before storing anything.
        if (f >= nextNodeIndex_ || t >= nextNodeIndex_ || f < -1 || t < -1) throw std::out_of_range("AddEdge invalid index");
        if (f == -1 || t == -1) return;
        // At most one edge from a node to another; an end that holds a removed node
        // fails HasEdge, so such an edge is stored and the next RemoveNode drops it.
        if (HasEdge(f, t)) return;
        outEdges_[Slot(f)].push_back(edge);
        inEdges_[Slot(t)].push_back(std::move(edge));
        ++version_;
    }

    void RemoveEdge(int from, int to) override {
        if (!InRange(from) || !InRange(to)) return;
        EraseFirst(inEdges_[Slot(to)], [from](const EdgePtr& e) { return e->GetFrom() == from; });
        EraseFirst(outEdges_[Slot(from)], [to](const EdgePtr& e) { return e->GetTo() == to; });
    }

    int AddNode(NodePtr node) override {
        if (!node) throw std::invalid_argument("AddNode null node");
        const int index = node->GetIndex();
        if (HasNode(index)) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        if (InRange(index)) {
            // An empty slot or a removed node's slot: reuse it with its edge lists.
            nodes_[Slot(index)] = std::move(node);
            ++version_;
            return nextNodeIndex_;
        }
        node->SetIndex(nextNodeIndex_);
        ++nextNodeIndex_;
        AppendSlot(std::move(node));
        return nextNodeIndex_;
    }

    // Places a node at a given index, growing the slots with empty ones; used to
    // rebuild a saved map. A negative index adds nothing.
    void AddNodeAt(int index, NodePtr node) {
        if (!node) throw std::invalid_argument("AddNodeAt null node");
        if (HasNode(index)) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        if (index < 0) return;
        while (index >= GetNodeCount()) {
            AppendSlot(nullptr);
            ++nextNodeIndex_;
        }
        node->SetIndex(index);
        nodes_[Slot(index)] = std::move(node);
        ++version_;
    }

    void RemoveNode(int index) override {
        if (HasNode(index)) nodes_[Slot(index)]->SetIndex(-1);
        // The cull runs in every case and treats an empty end slot as a removed end.
        const auto touchesRemoved = [this](const EdgePtr& e) { return EndRemoved(e->GetFrom()) || EndRemoved(e->GetTo()); };
        for (auto& list : outEdges_) std::erase_if(list, touchesRemoved);
        for (auto& list : inEdges_) std::erase_if(list, touchesRemoved);
        ++version_;
    }

    int GetNodeCount() const override { return static_cast<int>(nodes_.size()); }

    int GetEdgeCount() const override {
        std::size_t n = 0;
        for (const auto& list : outEdges_) n += list.size();
        return static_cast<int>(n);
    }

    GraphNodeSequence<N> GetNodes() const override { return {nodes_, version_}; }
    GraphEdgeSequence<E> GetEdges() const override { return {outEdges_, version_}; }

    const EdgeList* GetNodeEdges(int index) const override { return HasNode(index) ? &outEdges_[Slot(index)] : nullptr; }
    const EdgeList* GetNodeInEdges(int index) const { return HasNode(index) ? &inEdges_[Slot(index)] : nullptr; }

    bool IsDigraph() const override { return true; }
    bool IsEmpty() const override { return nodes_.empty(); }

    bool HasNode(int index) const override {
        return InRange(index) && nodes_[Slot(index)] && nodes_[Slot(index)]->GetIndex() != -1;
    }

    bool HasEdge(int from, int to) const override { return Find(from, to) != nullptr; }

    void Clear() override {
        nodes_.clear();
        outEdges_.clear();
        inEdges_.clear();
        nextNodeIndex_ = 0;
        ++version_;
    }

private:
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    bool InRange(int index) const { return index >= 0 && index < GetNodeCount(); }
    bool EndRemoved(int index) const { return !InRange(index) || !nodes_[Slot(index)] || nodes_[Slot(index)]->GetIndex() == -1; }

    void AppendSlot(NodePtr node) {
        nodes_.push_back(std::move(node));
        outEdges_.emplace_back();
        inEdges_.emplace_back();
        ++version_;
    }

    const EdgePtr* Find(int from, int to) const {
        if (!HasNode(from) || !HasNode(to)) return nullptr;
        for (const EdgePtr& e : outEdges_[Slot(from)]) {
            if (e->GetTo() == to) return &e;
        }
        return nullptr;
    }

    template <class Pred>
    void EraseFirst(EdgeList& list, Pred pred) {
        auto it = std::find_if(list.begin(), list.end(), pred);
        if (it != list.end()) {
            list.erase(it);
            ++version_;
        }
    }

    std::vector<NodePtr> nodes_;
    std::vector<EdgeList> outEdges_;
    std::vector<EdgeList> inEdges_;
    int nextNodeIndex_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace quillfen
