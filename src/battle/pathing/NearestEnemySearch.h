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
          room_(new std::byte[RoomFor(nodeCount_)]()),
          costToNode_(reinterpret_cast<float*>(room_.get()), nodeCount_),
          links_(reinterpret_cast<Links*>(room_.get() + LinksAt(nodeCount_)), nodeCount_),
          queue_(costToNode_, std::span<int>(reinterpret_cast<int*>(room_.get() + QueueAt(nodeCount_)),
                                             IndexedPriorityQueue::SlotsFor(nodeCount_))),
          searcher_(searcher),
          graph_(std::move(graph)),
          // The board graph's class is final: its type alone says whether the graph is one.
          board_(typeid(*graph_) == typeid(SparseDigraph<N, E>) ? static_cast<const SparseDigraph<N, E>*>(graph_.get())
                                                                : nullptr) {
        queue_.Insert(source_);
    }

    GraphSearchResult Step() override {
        if (queue_.IsEmpty()) return GraphSearchResult::NOT_FOUND;
        const int n = queue_.Pop();
        // The start node has no frontier entry on its first turn.
        if (const E* via = links_[At(n)].frontier) links_[At(n)].tree = via;

        // The camp alone decides: a dead or moving enemy, or one of no camp, counts.
        if (const INavOccupant* holder = HolderOf(n); holder && holder->GetNavCamp() != camp_) {
            target_ = n;
            return GraphSearchResult::FOUND;
        }

        // The arrays at hand (writes through them cannot move them, which the compiler cannot
        // know of the members), and the cost of n: only an edge from n onto n itself could change it.
        Arrays at{links_.data(), costToNode_.data(), costToNode_[At(n)]};
        if (board_) {
            // The board's flat edges: no edge or node is reached through a pointer of its own.
            for (const auto& hop : board_->GetHops(n)) Relax(at, n, hop.to, hop.cost, hop.edge, hop.node);
            return GraphSearchResult::INCOMPLETE;
        }
        const auto* edges = graph_->GetNodeEdges(n);
        if (!edges) return GraphSearchResult::INCOMPLETE;
        for (const auto& edgePtr : *edges) {
            const E* edge = edgePtr.get();
            const int t = edge->GetTo();
            const auto& node = graph_->GetNode(t);
            Relax(at, n, t, edge->GetCost(), edge, node ? node.get() : nullptr);
        }
        return GraphSearchResult::INCOMPLETE;
    }

    float GetCostToTarget() const override { return costToNode_[At(target_)]; }

private:
    struct Links;
    struct Arrays {
        Links* links;
        float* costs;
        float costHere;
    };
    // One edge from n to t (whose node is `node`, null when there is none): t is reached or
    // reached more cheaply unless a standing ally or the blocked node holds it.
    void Relax(Arrays& at, int n, int t, float edgeCost, const E* edge, const N* node) {
        // Single-precision sum, as the path costs are compared in float.
        const float newCost = at.costHere + edgeCost;
        // Whether the edge would change anything is settled first: the cell's occupant,
        // read through its node, is needed only for an edge that would.
        Links& to = at.links[At(t)];
        const bool reached = to.frontier != nullptr;
        if (reached && (to.tree != nullptr || !(newCost < at.costs[At(t)]))) return;
        if (const INavOccupant* holder = node ? node->PeekExtraInfo() : nullptr) {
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
        to.frontier = edge;
    }

public:

    std::vector<int> GetPathToTarget() const override {
        std::vector<int> path;
        int k = target_;
        while (true) {
            path.push_back(k);
            if (k == source_ || links_[At(k)].tree == nullptr) break;
            k = links_[At(k)].tree->GetFrom();
        }
        return path;
    }

    std::list<PathEdge> GetPathAsPathEdges() const override {
        std::list<PathEdge> path;
        if (target_ < 0 || target_ == source_) return path;
        int k = target_;
        while (k != source_) {
            const E* e = links_[At(k)].tree;
            if (e == nullptr) break;
            path.emplace_front(graph_->GetNode(e->GetFrom())->GetPosition(), graph_->GetNode(e->GetTo())->GetPosition(),
                               e->GetCost());
            k = e->GetFrom();
        }
        return path;
    }

    int GetSource() const { return source_; }
    // The enemy's node after FOUND; 0 before.
    int GetTarget() const { return target_; }

private:
    // Per node slot: the edge the node was settled by (tree) and last reached by (frontier),
    // or null; side by side, as the search reads both for every neighbour. Frontier entries
    // stay after the node is settled. Zeroed memory is two nulls.
    struct Links {
        const E* tree;
        const E* frontier;
    };
    static_assert(sizeof(Links) % 8 == 0 && alignof(Links) <= 8);

    static std::size_t At(int index) { return static_cast<std::size_t>(index); }

    // The role on a node, or null (also for an index that names no node).
    const INavOccupant* HolderOf(int index) const {
        const auto& node = board_ ? board_->GetNode(index) : graph_->GetNode(index);
        return node ? node->PeekExtraInfo() : nullptr;
    }

    // The search's arrays share one zeroed allocation (a search is made for every path a
    // role asks for): the costs (a float a node), then the links (two pointers a node, from
    // a multiple of 8 bytes), then the queue's ints. Zeroed, every cost is 0 and every link null.
    static std::size_t LinksAt(std::size_t n) { return (n * sizeof(float) + 7) / 8 * 8; }
    static std::size_t QueueAt(std::size_t n) { return LinksAt(n) + n * sizeof(Links); }
    static std::size_t RoomFor(std::size_t n) { return QueueAt(n) + IndexedPriorityQueue::SlotsFor(n) * sizeof(int); }

    int source_;
    int target_ = 0;
    int blockedNode_;
    NavCamp camp_;
    std::size_t nodeCount_;
    std::unique_ptr<std::byte[]> room_;
    std::span<float> costToNode_;
    std::span<Links> links_;
    IndexedPriorityQueue queue_;
    // Compared by identity only, never followed.
    const INavOccupant* searcher_;
    std::shared_ptr<const Graph> graph_;
    // graph_ when it is the board's graph: its lookups, called on the final class, inline
    // (the search reads a node and its edges for every neighbour at every step).
    const SparseDigraph<N, E>* board_;
};

}  // namespace quillfen
