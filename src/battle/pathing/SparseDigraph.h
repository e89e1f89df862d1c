// Adjacency-list graph of the battle board: node slots addressed by index, each
// with the list of edges that leave it. Despite the name it runs undirected unless
// SetDigraph(true) is called (nothing does): every AddEdge also stores the reverse,
// cloned from the edge so that it keeps the edge's type. The battlefield graph owns
// one per battle and builds it once; the searches then only read it.
//
// A node is there when its slot exists: a removed node (index -1) still counts.
// Asking for a node that is not there throws "invalid index": the board's callers
// only pass cells they computed, so a miss is a programming error, never a null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/pathing/SparseGraphBase.h"

namespace quillfen {

template <class N, class E>
class SparseDigraph final : public SparseGraphBase<N, E> {
    using Base = SparseGraphBase<N, E>;

public:
    using typename Base::NodePtr;
    using typename Base::EdgePtr;
    using typename Base::EdgeList;

    SparseDigraph() = default;

    void AddEdge(EdgePtr edge) override {
        if (!this->CheckEnds(edge)) return;
        const int f = edge->GetFrom();
        const int t = edge->GetTo();
        if (!HasEdge(f, t)) {
            this->outEdges_[Base::Slot(f)].push_back(edge);
            this->Changed();
        }
        if (isDigraph_) return;
        // An existing reverse edge keeps its own cost.
        if (HasEdge(t, f)) return;
        std::shared_ptr<E> reverse = std::dynamic_pointer_cast<E>(edge->Clone());
        if (!reverse) throw std::logic_error("AddEdge: edge clone is not of the graph's edge type");
        reverse->SetFrom(t);
        reverse->SetTo(f);
        this->outEdges_[Base::Slot(t)].push_back(std::move(reverse));
        this->Changed();
    }

    void RemoveEdge(int from, int to) override {
        if (!this->InRange(from) || !this->InRange(to)) return;
        const auto leadsTo = [](int end) { return [end](const EdgePtr& e) { return e->GetTo() == end; }; };
        if (!isDigraph_) this->EraseFirst(this->outEdges_[Base::Slot(to)], leadsTo(from));
        this->EraseFirst(this->outEdges_[Base::Slot(from)], leadsTo(to));
    }

    int AddNode(NodePtr node) override {
        if (!node) throw std::invalid_argument("AddNode null node");
        if (HasNode(node->GetIndex())) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        const int index = this->NextIndex();
        SetNextIndex(index + 1);
        node->SetIndex(index);
        this->AppendSlot(std::move(node));
        // The slot count now; the new node's own index is on the node.
        return this->NextIndex();
    }

    void RemoveNode(int index) override {
        // An index outside the slots reads nothing and changes nothing.
        if (!this->InRange(index)) return;
        this->nodes_[Base::Slot(index)]->SetIndex(-1);
        if (isDigraph_) {
            for (auto& list : this->outEdges_) {
                std::erase_if(list, [this](const EdgePtr& e) { return EndRemoved(e->GetFrom()) || EndRemoved(e->GetTo()); });
            }
        } else {
            for (const EdgePtr& e : this->outEdges_[Base::Slot(index)]) {
                // A loop onto the node itself goes with the node's own list below.
                if (!this->InRange(e->GetTo()) || e->GetTo() == index) continue;
                std::erase_if(this->outEdges_[Base::Slot(e->GetTo())],
                              [index](const EdgePtr& back) { return back->GetTo() == index; });
            }
            this->outEdges_[Base::Slot(index)].clear();
        }
        this->Changed();
    }

    // Base's lookups with this graph's HasNode (a range test) written in, so that a
    // caller holding the board graph itself reaches a node without a virtual call.
    // Unlike the map's graph, a node that is not there throws rather than logs.
    const NodePtr& GetNode(int index) const override {
        if (!this->InRange(index)) throw std::out_of_range("invalid index");
        return this->nodes_[Base::Slot(index)];
    }
    const EdgeList* GetNodeEdges(int index) const override {
        return this->InRange(index) ? &this->outEdges_[Base::Slot(index)] : nullptr;
    }

    bool IsDigraph() const override { return isDigraph_; }
    void SetDigraph(bool digraph) { isDigraph_ = digraph; }
    // A range test only: a slot whose node carries -1 still counts.
    bool HasNode(int index) const override { return this->InRange(index); }
    using Base::HasEdge;

    void Clear() override { this->ClearSlots(); }

    int GetNextIndex() const { return this->NextIndex(); }

    // A node's edges as the searches walk them, flat: each edge's far end, its cost and its
    // far node side by side, in the order of the node's edge list, the edge itself beside them.
    // Made on first use after any change of the graph through its own calls; an edge is not
    // to be changed in place once it is in the graph (the battlefield graph builds its board
    // once and then only reads it).
    struct Hop {
        const E* edge;
        const N* node;  // the far end's node
        int to;
        float cost;
    };
    struct HopRange {
        const Hop* first;
        const Hop* last;
        const Hop* begin() const { return first; }
        const Hop* end() const { return last; }
    };
    // A node with its flat edges: what a search reads of the node it settles, in one lookup.
    struct NodeHops {
        const N* node;
        HopRange hops;
    };
    // Throws "invalid index" for an index outside the slots, as GetNode does.
    const NodeHops& GetNodeHops(int index) const {
        if (hopsVersion_ != this->Version()) MakeHops();
        if (static_cast<std::size_t>(index) >= hopNodes_) throw std::out_of_range("invalid index");
        return nodeHops_[static_cast<std::size_t>(index)];
    }

protected:
    // Writes the numbering of new slots; AddNode is its only writer.
    void SetNextIndex(int value) { this->nextIndex_ = value; }

private:
    // Every change of the slots moves the version on, so the version alone says the table is current.
    void MakeHops() const {
        hops_.clear();
        std::vector<std::size_t> starts{0};
        for (const EdgeList& list : this->outEdges_) {
            for (const EdgePtr& e : list) {
                const int to = e->GetTo();
                const N* node = this->InRange(to) ? this->nodes_[Base::Slot(to)].get() : nullptr;
                hops_.push_back(Hop{e.get(), node, to, e->GetCost()});
            }
            starts.push_back(hops_.size());
        }
        nodeHops_.clear();
        const Hop* base = hops_.data();
        for (std::size_t i = 0; i < this->nodes_.size(); ++i) {
            nodeHops_.push_back(NodeHops{this->nodes_[i].get(), HopRange{base + starts[i], base + starts[i + 1]}});
        }
        hopNodes_ = nodeHops_.size();
        hopsVersion_ = this->Version();
    }

    bool EndRemoved(int index) const {
        return !this->InRange(index) || this->nodes_[Base::Slot(index)]->GetIndex() == -1;
    }

    bool isDigraph_ = false;
    mutable std::vector<Hop> hops_;
    mutable std::vector<NodeHops> nodeHops_;
    mutable std::size_t hopNodes_ = 0;
    mutable std::uint64_t hopsVersion_ = ~std::uint64_t{0};
};

}  // namespace quillfen
