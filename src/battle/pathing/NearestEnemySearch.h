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

#include <list>
#include <memory>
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
          costToNode_(static_cast<std::size_t>(graph->GetNodeCount()), 0.0f),
          shortestPathTree_(costToNode_.size(), nullptr),
          searchFrontier_(costToNode_.size(), nullptr),
          queue_(costToNode_),
          searcher_(searcher),
          graph_(std::move(graph)),
          board_(dynamic_cast<const SparseDigraph<N, E>*>(graph_.get())) {
        queue_.Insert(source_);
    }

    GraphSearchResult Step() override {
        if (queue_.IsEmpty()) return GraphSearchResult::NOT_FOUND;
        const int n = queue_.Pop();
        // The start node has no frontier entry on its first turn.
        if (const E* via = searchFrontier_[At(n)]) shortestPathTree_[At(n)] = via;

        // The camp alone decides: a dead or moving enemy, or one of no camp, counts.
        if (const INavOccupant* holder = HolderOf(n); holder && holder->GetNavCamp() != camp_) {
            target_ = n;
            return GraphSearchResult::FOUND;
        }

        const auto* edges = board_ ? board_->GetNodeEdges(n) : graph_->GetNodeEdges(n);
        if (!edges) return GraphSearchResult::INCOMPLETE;
        for (const auto& edge : *edges) {
            const int t = edge->GetTo();
            if (const INavOccupant* holder = HolderOf(t)) {
                const bool standingAlly = holder != searcher_ && !holder->IsDead() &&
                                          holder->GetNavCamp() == camp_ && !holder->IsMoving();
                if (standingAlly || t == blockedNode_) continue;
            }
            // Single-precision sum, as the path costs are compared in float.
            const float newCost = costToNode_[At(n)] + edge->GetCost();
            if (searchFrontier_[At(t)] == nullptr) {
                costToNode_[At(t)] = newCost;
                queue_.Insert(t);
                searchFrontier_[At(t)] = edge.get();
            } else if (newCost < costToNode_[At(t)] && shortestPathTree_[At(t)] == nullptr) {
                // The key is written before the queue reads it.
                costToNode_[At(t)] = newCost;
                queue_.ChangePriority(t);
                searchFrontier_[At(t)] = edge.get();
            }
        }
        return GraphSearchResult::INCOMPLETE;
    }

    float GetCostToTarget() const override { return costToNode_[At(target_)]; }

    std::vector<int> GetPathToTarget() const override {
        std::vector<int> path;
        int k = target_;
        while (true) {
            path.push_back(k);
            if (k == source_ || shortestPathTree_[At(k)] == nullptr) break;
            k = shortestPathTree_[At(k)]->GetFrom();
        }
        return path;
    }

    std::list<PathEdge> GetPathAsPathEdges() const override {
        std::list<PathEdge> path;
        if (target_ < 0 || target_ == source_) return path;
        int k = target_;
        while (k != source_) {
            const E* e = shortestPathTree_[At(k)];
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
    static std::size_t At(int index) { return static_cast<std::size_t>(index); }

    // The role on a node, or null (also for an index that names no node).
    const INavOccupant* HolderOf(int index) const {
        const auto& node = board_ ? board_->GetNode(index) : graph_->GetNode(index);
        return node ? node->PeekExtraInfo() : nullptr;
    }

    int source_;
    int target_ = 0;
    int blockedNode_;
    NavCamp camp_;
    std::vector<float> costToNode_;
    // Per node slot: the edge the node was settled by / last reached by, or null.
    // Frontier entries stay after the node is settled.
    std::vector<const E*> shortestPathTree_;
    std::vector<const E*> searchFrontier_;
    IndexedPriorityQueue queue_;
    // Compared by identity only, never followed.
    const INavOccupant* searcher_;
    std::shared_ptr<const Graph> graph_;
    // graph_ when it is the board's graph: its lookups, called on the final class, inline
    // (the search reads a node and its edges for every neighbour at every step).
    const SparseDigraph<N, E>* board_;
};

}  // namespace quillfen
