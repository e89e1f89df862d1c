// What the two sparse graphs share: node slots addressed by index (never
// compacted), each with the list of edges that leave it, the numbering of new
// slots, the lookups and walks, and one error rule. A lookup of a node that is
// not there writes "invalid index" to the log and yields no node (the board's
// graph overrides this and throws); an added edge
// whose end lies past the slots or below -1 throws "AddEdge invalid index" (an
// end of -1 stores nothing). What "there" means is each graph's own HasNode.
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
class SparseGraphBase : public IGraph<N, E> {
public:
    using typename IGraph<N, E>::NodePtr;
    using typename IGraph<N, E>::EdgePtr;
    using typename IGraph<N, E>::EdgeList;

    SparseGraphBase(const SparseGraphBase&) = delete;
    SparseGraphBase& operator=(const SparseGraphBase&) = delete;

    const NodePtr& GetNode(int index) const override {
        if (!this->HasNode(index)) {
            engine::Log::Info("pathing", "invalid index");
            return this->noNode;
        }
        return nodes_[Slot(index)];
    }

    const EdgePtr& GetEdge(int from, int to) const override {
        const EdgePtr* e = Find(from, to);
        return e ? *e : this->noEdge;
    }

    int GetNodeCount() const override { return static_cast<int>(nodes_.size()); }

    int GetEdgeCount() const override {
        std::size_t n = 0;
        for (const auto& list : outEdges_) n += list.size();
        return static_cast<int>(n);
    }

    GraphNodeSequence<N> GetNodes() const override { return {nodes_, version_}; }
    GraphEdgeSequence<E> GetEdges() const override { return {outEdges_, version_}; }

    const EdgeList* GetNodeEdges(int index) const override {
        return this->HasNode(index) ? &outEdges_[Slot(index)] : nullptr;
    }

    bool IsEmpty() const override { return nodes_.empty(); }
    bool HasEdge(int from, int to) const override { return Find(from, to) != nullptr; }

protected:
    SparseGraphBase() = default;

    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }
    bool InRange(int index) const { return index >= 0 && index < GetNodeCount(); }

    // True when the edge is to be stored; false for an end of -1. Throws for a missing
    // edge or an end the slots do not reach, before anything is stored.
    bool CheckEnds(const EdgePtr& edge) const {
        if (!edge) throw std::invalid_argument("AddEdge null edge");
        const int f = edge->GetFrom();
        const int t = edge->GetTo();
        if (f >= nextIndex_ || t >= nextIndex_ || f < -1 || t < -1) throw std::out_of_range("AddEdge invalid index");
        return f != -1 && t != -1;
    }

    // The first edge from `from` to `to` of two nodes that are there, or null.
    const EdgePtr* Find(int from, int to) const {
        if (!this->HasNode(from) || !this->HasNode(to)) return nullptr;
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

    // A new last slot with an empty edge list. The graph that appends it moves
    // the numbering on itself, before it appends.
    void AppendSlot(NodePtr node) {
        nodes_.push_back(std::move(node));
        outEdges_.emplace_back();
        ++version_;
    }

    // Also restarts the numbering, so that a node's index stays its position.
    void ClearSlots() {
        nodes_.clear();
        outEdges_.clear();
        nextIndex_ = 0;
        ++version_;
    }

    int NextIndex() const { return nextIndex_; }
    void Changed() { ++version_; }
    // Moves on with every change of the nodes or the edges.
    std::uint64_t Version() const { return version_; }

    std::vector<NodePtr> nodes_;
    std::vector<EdgeList> outEdges_;
    // The next free node index: always the slot count, as every slot is appended
    // with the numbering moved on by one.
    int nextIndex_ = 0;

private:
    std::uint64_t version_ = 0;
};

}  // namespace quillfen
