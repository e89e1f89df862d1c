// Time-sliced Dijkstra search, over the board graph, for the cheapest path from a
// role's cell to the nearest cell held by a role of another side. Each Step settles
// one node. Standing living allies block their cells; a moving ally, a dead role and
// the searcher itself do not. Enemies do not block, but the search ends at the first
// enemy cell it settles. `blockedNode` is a cell the search does not enter while any
// role holds it (the cell that stopped the role's previous path), -1 for none.
//
// Occupancy is read at each step and never stored, so each step sees the board as
// it is at that moment. Which enemy and which path come out among equal costs is
// settled by the queue's tie order and by the order of each node's edge list.
//
// The path planner owns the search. The search shares the graph (whose edges it
// points to) and keeps the searcher only to know it when it meets it on a cell.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "battle/pathing/GraphSearch.h"
#include "battle/pathing/IGraph.h"
#include "battle/pathing/INavOccupant.h"
#include "battle/pathing/IndexedPriorityQueue.h"
#include "battle/pathing/NavCamp.h"
#include "battle/pathing/SparseDigraph.h"

namespace quillfen {

template <class N, class E>
class NearestEnemySearch final : public GraphSearch<E> {
public:
    using Graph = IGraph<N, E>;

    NearestEnemySearch(std::shared_ptr<const Graph> graph, int source, NavCamp camp, const INavOccupant* searcher,
                       int blockedNode)
        : GraphSearch<E>(GraphSearchKind::DIJKSTRA),
          source_(source),
          blockedNode_(blockedNode),
          camp_(camp),
          nodeCount_(static_cast<std::size_t>(std::max(0, graph->GetNodeCount()))),
          room_(MakeRoom()),
          costToNode_(reinterpret_cast<float*>(room_ + LinksEnd(nodeCount_)), nodeCount_),
          links_(reinterpret_cast<std::uintptr_t*>(room_), nodeCount_),
          queue_(costToNode_,
                 std::span<std::byte>(room_ + QueueAt(nodeCount_), IndexedPriorityQueue::RoomFor(nodeCount_))),
          searcher_(searcher),
          graph_(std::move(graph)),
          // The board graph's class is final: its type alone says whether the graph is one.
          board_(typeid(*graph_) == typeid(SparseDigraph<N, E>) ? static_cast<const SparseDigraph<N, E>*>(graph_.get())
                                                                : nullptr) {
        // The start node's cost, before the queue reads it (a start outside the graph is refused by the queue).
        if (source_ >= 0 && At(source_) < nodeCount_) costToNode_[At(source_)] = 0.0f;
        queue_.Insert(source_);
    }
    NearestEnemySearch(const NearestEnemySearch&) = delete;
    NearestEnemySearch& operator=(const NearestEnemySearch&) = delete;

    GraphSearchResult Step() override {
        if (queue_.IsEmpty()) return GraphSearchResult::NOT_FOUND;
        const int n = queue_.Pop();
        // Settled by the edge that last reached it; the start node has none on its first turn.
        if (links_[At(n)] != 0) links_[At(n)] |= kSettled;
        if (board_) {
            // The board's node and its flat edges in one lookup: no edge or node is reached
            // through a pointer of its own.
            const auto& here = board_->GetNodeHops(n);
            if (IsEnemyHolder(here.node->PeekExtraInfo())) return Found(n);
            Arrays at{links_.data(), costToNode_.data(), costToNode_[At(n)]};
            for (const auto& hop : here.hops) Relax(at, n, hop);
            return GraphSearchResult::INCOMPLETE;
        }
        const auto& node = graph_->GetNode(n);
        if (IsEnemyHolder(node ? node->PeekExtraInfo() : nullptr)) return Found(n);
        // The arrays at hand (writes through them cannot move them, which the compiler cannot
        // know of the members), and the cost of n: only an edge from n onto n itself could change it.
        Arrays at{links_.data(), costToNode_.data(), costToNode_[At(n)]};
        const auto* edges = graph_->GetNodeEdges(n);
        if (!edges) return GraphSearchResult::INCOMPLETE;
        for (const auto& edgePtr : *edges) {
            const E* edge = edgePtr.get();
            const int t = edge->GetTo();
            const auto& to = graph_->GetNode(t);
            Relax(at, n, Hop{edge, to ? to.get() : nullptr, t, edge->GetCost()});
        }
        return GraphSearchResult::INCOMPLETE;
    }

    // The cost of the enemy's node after FOUND. Before, the cost node 0 has so far: 0 while
    // it is not reached (only a reached node's cost, and the start node's, is ever written).
    float GetCostToTarget() const override {
        return target_ == source_ || links_[At(target_)] != 0 ? costToNode_[At(target_)] : 0.0f;
    }

private:
    struct Arrays {
        std::uintptr_t* links;
        float* costs;
        float costHere;
    };
    using Hop = typename SparseDigraph<N, E>::Hop;
    // One edge from n to t (whose node is `node`, null when there is none): t is reached or
    // reached more cheaply unless a standing ally or the blocked node holds it. The edge and
    // the node are read only for an edge that changes something.
    void Relax(Arrays& at, int n, const Hop& hop) {
        const int t = hop.to;
        // Single-precision sum, as the path costs are compared in float.
        const float newCost = at.costHere + hop.cost;
        // Whether the edge would change anything is settled first: the cell's occupant,
        // read through its node, is needed only for an edge that would. The edge changes
        // nothing when it reaches a settled node or a reached one no more cheaply.
        std::uintptr_t& to = at.links[At(t)];
        const bool reached = to != 0;
        if (reached && ((to & kSettled) != 0 || !(newCost < at.costs[At(t)]))) [[likely]]
            return;
        if (const INavOccupant* holder = hop.node ? hop.node->PeekExtraInfo() : nullptr) {
            const bool standingAlly = holder != searcher_ && !holder->IsDead() && holder->GetNavCamp() == camp_ &&
                                      !holder->IsMoving();
            if (standingAlly || t == blockedNode_) return;
        }
        // The key is written before the queue reads it.
        at.costs[At(t)] = newCost;
        if (t == n) at.costHere = newCost;
        if (!reached) {
            // Never reached, so not queued (the start node is queued unreached once, and is out
            // of the queue before anything can reach it), and every node is queued at most once.
            queue_.InsertUnqueued(t);
        } else {
            // Reached and not settled: queued (a popped node that was reached is settled).
            queue_.ChangeQueuedPriority(t);
        }
        to = reinterpret_cast<std::uintptr_t>(hop.edge);
    }

public:

    std::vector<int> GetPathToTarget() const override {
        std::vector<int> path;
        int k = target_;
        while (true) {
            path.push_back(k);
            const E* tree = TreeEdge(k);
            if (k == source_ || tree == nullptr) break;
            k = tree->GetFrom();
        }
        return path;
    }

    std::list<PathEdge> GetPathAsPathEdges() const override {
        std::list<PathEdge> path;
        if (target_ < 0 || target_ == source_) return path;
        int k = target_;
        while (k != source_) {
            const E* e = TreeEdge(k);
            if (e == nullptr) break;
            path.emplace_front(graph_->GetNode(e->GetFrom())->GetPosition(), graph_->GetNode(e->GetTo())->GetPosition(),
                               e->GetCost());
            k = e->GetFrom();
        }
        return path;
    }

    // The enemy's node after FOUND; 0 before.
    int GetTarget() const { return target_; }

private:
    // Per node slot, one word: the edge that last reached the node (null: never reached), its
    // lowest bit set once the node is settled, when that edge became the node's edge in the
    // tree. An edge that reaches a settled node changes nothing, so the edge stays. Zeroed
    // memory is "never reached".
    static constexpr std::uintptr_t kSettled = 1;
    static_assert(alignof(E) > kSettled);
    const E* TreeEdge(int index) const {
        const std::uintptr_t link = links_[At(index)];
        return (link & kSettled) != 0 ? reinterpret_cast<const E*>(link & ~kSettled) : nullptr;
    }

    static std::size_t At(int index) { return static_cast<std::size_t>(index); }

    // The camp alone decides: a dead or moving enemy, or one of no camp, counts.
    bool IsEnemyHolder(const INavOccupant* holder) const { return holder && holder->GetNavCamp() != camp_; }
    GraphSearchResult Found(int n) {
        target_ = n;
        return GraphSearchResult::FOUND;
    }

    // The search's arrays share one block: the links (a word a node), then the costs (a float a
    // node, to a multiple of 8 bytes), then the queue's room. Only the links are zeroed (every
    // node unreached): a cost is written when its node is first reached (the start node's at
    // once), and the queue sets up its own room. A search is made for every path a role asks
    // for: on a graph of the fight's board's size or less the block is part of the search,
    // larger ones allocate it.
    static constexpr std::size_t LinksEnd(std::size_t n) { return (n * sizeof(std::uintptr_t) + 7) / 8 * 8; }
    static constexpr std::size_t QueueAt(std::size_t n) { return LinksEnd(n) + (n * sizeof(float) + 7) / 8 * 8; }
    static constexpr std::size_t RoomFor(std::size_t n) { return QueueAt(n) + IndexedPriorityQueue::RoomFor(n); }
    static constexpr std::size_t kInlineNodes = 64;
    std::byte* MakeRoom() {
        if (nodeCount_ <= kInlineNodes) {
            std::fill_n(inline_, LinksEnd(nodeCount_), std::byte{0});
            return inline_;
        }
        ownedRoom_.reset(new std::byte[RoomFor(nodeCount_)]);
        std::fill_n(ownedRoom_.get(), LinksEnd(nodeCount_), std::byte{0});
        return ownedRoom_.get();
    }

    int source_;
    int target_ = 0;
    int blockedNode_;
    NavCamp camp_;
    std::size_t nodeCount_;
    alignas(8) std::byte inline_[RoomFor(kInlineNodes)];
    std::unique_ptr<std::byte[]> ownedRoom_;
    std::byte* room_;
    std::span<float> costToNode_;
    std::span<std::uintptr_t> links_;
    IndexedPriorityQueue queue_;
    // Compared by identity only, never followed.
    const INavOccupant* searcher_;
    std::shared_ptr<const Graph> graph_;
    // graph_ when it is the board's graph: its lookups, called on the final class, inline
    // (the search reads a node and its edges for every neighbour at every step).
    const SparseDigraph<N, E>* board_;
};

}  // namespace quillfen
