// Directed sparse graph of the explore map. Node slots are never compacted:
// removing a node marks it -1 and culls every edge that touches a removed node, so
// the other indices stay valid for the saved run, the visited path and the map
// screen. Each slot keeps the edges that leave it and the edges that arrive at it;
// both lists hold the same edge objects. The explore map owns its graph and builds
// it while it generates or restores a map.
//
// A node is there when its slot holds one whose index is not -1.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/pathing/SparseGraphBase.h"

namespace quillfen {

template <class N, class E>
class SparseGraph : public SparseGraphBase<N, E> {
    using Base = SparseGraphBase<N, E>;

public:
    using typename Base::NodePtr;
    using typename Base::EdgePtr;
    using typename Base::EdgeList;

    SparseGraph() = default;

    void AddEdge(EdgePtr edge) override {
        if (!this->CheckEnds(edge)) return;
        const int f = edge->GetFrom();
        const int t = edge->GetTo();
        // At most one edge from a node to another; an end that holds a removed node
        // fails HasEdge, so such an edge is stored and the next RemoveNode drops it.
        if (HasEdge(f, t)) return;
        this->outEdges_[Base::Slot(f)].push_back(edge);
        inEdges_[Base::Slot(t)].push_back(std::move(edge));
        this->Changed();
    }

    void RemoveEdge(int from, int to) override {
        if (!this->InRange(from) || !this->InRange(to)) return;
        this->EraseFirst(inEdges_[Base::Slot(to)], [from](const EdgePtr& e) { return e->GetFrom() == from; });
        this->EraseFirst(this->outEdges_[Base::Slot(from)], [to](const EdgePtr& e) { return e->GetTo() == to; });
    }

    int AddNode(NodePtr node) override {
        if (!node) throw std::invalid_argument("AddNode null node");
        const int index = node->GetIndex();
        if (HasNode(index)) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        if (this->InRange(index)) {
            // An empty slot or a removed node's slot: reuse it with its edge lists.
            this->nodes_[Base::Slot(index)] = std::move(node);
            this->Changed();
            return this->NextIndex();
        }
        node->SetIndex(this->NextIndex());
        Append(std::move(node));
        return this->NextIndex();
    }

    // Places a node at a given index, growing the slots with empty ones; used to
    // rebuild a saved map. A negative index adds nothing.
    void AddNodeAt(int index, NodePtr node) {
        if (!node) throw std::invalid_argument("AddNodeAt null node");
        if (HasNode(index)) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        if (index < 0) return;
        while (index >= this->GetNodeCount()) Append(nullptr);
        node->SetIndex(index);
        this->nodes_[Base::Slot(index)] = std::move(node);
        this->Changed();
    }

    void RemoveNode(int index) override {
        if (HasNode(index)) this->nodes_[Base::Slot(index)]->SetIndex(-1);
        // The cull runs in every case and treats an empty end slot as a removed end.
        const auto touchesRemoved = [this](const EdgePtr& e) { return EndRemoved(e->GetFrom()) || EndRemoved(e->GetTo()); };
        for (auto& list : this->outEdges_) std::erase_if(list, touchesRemoved);
        for (auto& list : inEdges_) std::erase_if(list, touchesRemoved);
        this->Changed();
    }

    const EdgeList* GetNodeInEdges(int index) const { return HasNode(index) ? &inEdges_[Base::Slot(index)] : nullptr; }

    bool IsDigraph() const override { return true; }

    bool HasNode(int index) const override {
        return this->InRange(index) && this->nodes_[Base::Slot(index)] &&
               this->nodes_[Base::Slot(index)]->GetIndex() != -1;
    }

    using Base::HasEdge;

    void Clear() override {
        this->ClearSlots();
        inEdges_.clear();
    }

private:
    bool EndRemoved(int index) const { return !HasNode(index); }

    void Append(NodePtr node) {
        ++this->nextIndex_;
        this->AppendSlot(std::move(node));
        inEdges_.emplace_back();
    }

    std::vector<EdgeList> inEdges_;
};

}  // namespace quillfen
