// Adjacency-list graph of the battle board: node slots addressed by index, each
// with the list of edges that leave it. Despite the name it runs undirected unless
// SetDigraph(true) is called (nothing does): every AddEdge also stores the reverse,
// cloned from the edge so that it keeps the edge's type. The battlefield graph owns
// one per battle and builds it once; the searches then only read it.
//
// Node presence here is a range test only, and GetNode of an index outside the
// slots throws "invalid index".
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/pathing/IGraph.h"

namespace quillfen {

template <class N, class E>
class SparseDigraph : public IGraph<N, E> {
public:
    using typename IGraph<N, E>::NodePtr;
    using typename IGraph<N, E>::EdgePtr;
    using typename IGraph<N, E>::EdgeList;

    SparseDigraph() = default;
    SparseDigraph(const SparseDigraph&) = delete;
    SparseDigraph& operator=(const SparseDigraph&) = delete;

    const NodePtr& GetNode(int index) const override {
        if (!HasNode(index)) throw std::out_of_range("invalid index");
        return nodes_[static_cast<std::size_t>(index)];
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
        if (f >= nextIndex_ || t >= nextIndex_ || f < -1 || t < -1) throw std::out_of_range("AddEdge invalid index");
        if (f == -1 || t == -1) return;
        if (!HasEdge(f, t)) {
            edgeLists_[static_cast<std::size_t>(f)].push_back(edge);
            ++version_;
        }
        if (isDigraph_) return;
        // An existing reverse edge keeps its own cost.
        if (HasEdge(t, f)) return;
        std::shared_ptr<E> reverse = std::dynamic_pointer_cast<E>(edge->Clone());
        if (!reverse) throw std::logic_error("AddEdge: edge clone is not of the graph's edge type");
        reverse->SetFrom(t);
        reverse->SetTo(f);
        edgeLists_[static_cast<std::size_t>(t)].push_back(std::move(reverse));
        ++version_;
    }

    void RemoveEdge(int from, int to) override {
        if (!InRange(from) || !InRange(to)) return;
        if (!isDigraph_) EraseFirst(edgeLists_[static_cast<std::size_t>(to)], from);
        EraseFirst(edgeLists_[static_cast<std::size_t>(from)], to);
    }

    int AddNode(NodePtr node) override {
        if (!node) throw std::invalid_argument("AddNode null node");
        if (HasNode(node->GetIndex())) throw std::invalid_argument("Attempting to add a node with a duplicate ID");
        const int a = nextIndex_;
        SetNextIndex(a + 1);
        node->SetIndex(a);
        nodes_.push_back(std::move(node));
        edgeLists_.emplace_back();
        ++version_;
        return nextIndex_;
    }

    void RemoveNode(int index) override {
        // An index outside the slots reads nothing and changes nothing.
        if (!InRange(index)) return;
        nodes_[static_cast<std::size_t>(index)]->SetIndex(-1);
        if (isDigraph_) {
            for (auto& list : edgeLists_) {
                std::erase_if(list, [this](const EdgePtr& e) { return EndRemoved(e->GetFrom()) || EndRemoved(e->GetTo()); });
            }
        } else {
            for (const EdgePtr& e : edgeLists_[static_cast<std::size_t>(index)]) {
                // A loop onto the node itself goes with the node's own list below.
                if (!InRange(e->GetTo()) || e->GetTo() == index) continue;
                std::erase_if(edgeLists_[static_cast<std::size_t>(e->GetTo())],
                              [index](const EdgePtr& back) { return back->GetTo() == index; });
            }
            edgeLists_[static_cast<std::size_t>(index)].clear();
        }
        ++version_;
    }

    int GetNodeCount() const override { return static_cast<int>(nodes_.size()); }

    int GetEdgeCount() const override {
        std::size_t n = 0;
        for (const auto& list : edgeLists_) n += list.size();
        return static_cast<int>(n);
    }

    GraphNodeSequence<N> GetNodes() const override { return {nodes_, version_}; }
    GraphEdgeSequence<E> GetEdges() const override { return {edgeLists_, version_}; }

    const EdgeList* GetNodeEdges(int index) const override {
        return HasNode(index) ? &edgeLists_[static_cast<std::size_t>(index)] : nullptr;
    }

    bool IsDigraph() const override { return isDigraph_; }
    void SetDigraph(bool digraph) { isDigraph_ = digraph; }
    bool IsEmpty() const override { return nodes_.empty(); }
    // A range test only: a slot whose node carries -1 still counts.
    bool HasNode(int index) const override { return InRange(index); }
    bool HasEdge(int from, int to) const override { return Find(from, to) != nullptr; }

    // Also restarts the numbering, so that a node's index stays its position.
    void Clear() override {
        nodes_.clear();
        edgeLists_.clear();
        nextIndex_ = 0;
        ++version_;
    }

    int GetNextIndex() const { return nextIndex_; }

protected:
    void SetNextIndex(int next) { nextIndex_ = next; }

private:
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(nodes_.size()); }
    bool EndRemoved(int index) const { return !InRange(index) || nodes_[static_cast<std::size_t>(index)]->GetIndex() == -1; }

    const EdgePtr* Find(int from, int to) const {
        if (!InRange(from) || !InRange(to)) return nullptr;
        for (const EdgePtr& e : edgeLists_[static_cast<std::size_t>(from)]) {
            if (e->GetTo() == to) return &e;
        }
        return nullptr;
    }

    void EraseFirst(EdgeList& list, int to) {
        auto it = std::find_if(list.begin(), list.end(), [to](const EdgePtr& e) { return e->GetTo() == to; });
        if (it != list.end()) {
            list.erase(it);
            ++version_;
        }
    }

    std::vector<NodePtr> nodes_;
    std::vector<EdgeList> edgeLists_;
    bool isDigraph_ = false;
    int nextIndex_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace quillfen
