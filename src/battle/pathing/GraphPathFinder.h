// One-shot A* path query over any IGraph: from a source node to a target node in a
// single call, with the remaining cost estimated by a heuristic the caller passes,
// or by default by the straight-line distance between the two nodes' positions.
// The built-in heuristics read node positions, so they serve graphs of NavGraphNode
// (a graph of other nodes does not compile with them and needs a heuristic of its own). A static utility with no
// state between calls; the battle's roles use the time-sliced search instead.
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "battle/pathing/IGraph.h"
#include "battle/pathing/IndexedPriorityQueue.h"
#include "battle/pathing/NavGraphNode.h"
#include "engine/core/Log.h"

namespace quillfen {

class GraphPathFinder {
public:
    // The estimated cost between two nodes of the graph.
    template <class N, class E>
    using PathHeuristic = std::function<float(const IGraph<N, E>& graph, int nodeA, int nodeB)>;

    template <class N, class E>
    using Path = std::optional<std::vector<std::shared_ptr<N>>>;

    // The nodes the built-in heuristics can read a position of.
    template <class N>
    static constexpr bool PositionedNode = std::derived_from<N, NavGraphNode>;

    GraphPathFinder() = delete;

    // Distance between the two nodes' positions.
    template <class N, class E>
    requires PositionedNode<N>
    static float Euclidean(const IGraph<N, E>& graph, int nodeA, int nodeB) {
        return engine::Vector3::Distance(PositionOf(graph, nodeA), PositionOf(graph, nodeB));
    }

    // |xA - xB| + |yA - yB|; z is not used.
    template <class N, class E>
    requires PositionedNode<N>
    static float Manhattan(const IGraph<N, E>& graph, int nodeA, int nodeB) {
        const engine::Vector3 a = PositionOf(graph, nodeA);
        const engine::Vector3 b = PositionOf(graph, nodeB);
        return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
    }

    template <class N, class E>
    requires PositionedNode<N>
    static bool FindPath(const IGraph<N, E>& graph, int source, int target, Path<N, E>& path) {
        return FindPath<N, E>(graph, source, target, &GraphPathFinder::Euclidean<N, E>, path);
    }

    // True when the target was reached; `path` then runs from the target back to the
    // source (one node when they are the same). False leaves `path` empty (no value).
    template <class N, class E>
    static bool FindPath(const IGraph<N, E>& graph, int source, int target, const PathHeuristic<N, E>& heuristic,
                         Path<N, E>& path) {
        path.reset();
        if (!graph.HasNode(source) || !graph.HasNode(target)) {
            engine::Log::Warning("pathing", "FindPath: source or target is not a node of the graph");
            return false;
        }
        const auto n = static_cast<std::size_t>(graph.GetNodeCount());
        std::vector<float> f(n, 0.0f);
        std::vector<float> g(n, 0.0f);
        std::vector<const E*> frontier(n, nullptr);
        std::vector<const E*> settled(n, nullptr);
        IndexedPriorityQueue queue(f);
        queue.Insert(source);
        while (!queue.IsEmpty()) {
            const int c = queue.Pop();
            const auto ci = static_cast<std::size_t>(c);
            if (frontier[ci]) settled[ci] = frontier[ci];
            if (c == target) {
                std::vector<std::shared_ptr<N>> nodes{graph.GetNode(target)};
                int k = target;
                while (k != source && settled[static_cast<std::size_t>(k)]) {
                    k = settled[static_cast<std::size_t>(k)]->GetFrom();
                    nodes.push_back(graph.GetNode(k));
                }
                path = std::move(nodes);
                return true;
            }
            const auto* edges = graph.GetNodeEdges(c);
            if (!edges) continue;
            for (const auto& e : *edges) {
                const int t = e->GetTo();
                const auto ti = static_cast<std::size_t>(t);
                // The target goes first: estimates are measured from it.
                const float h = heuristic(graph, target, t);
                const float cost = g[ci] + e->GetCost();
                if (frontier[ti] == nullptr) {
                    f[ti] = cost + h;
                    g[ti] = cost;
                    queue.Insert(t);
                    frontier[ti] = e.get();
                } else if (cost + h < f[ti] && settled[ti] == nullptr) {
                    f[ti] = cost + h;
                    g[ti] = cost;
                    queue.ChangePriority(t);
                    frontier[ti] = e.get();
                }
            }
        }
        return false;
    }

private:
    template <class N, class E>
    static engine::Vector3 PositionOf(const IGraph<N, E>& graph, int index) {
        // An edge may still lead to a node removed since; there is no position to read there.
        const auto& node = graph.GetNode(index);
        if (!node) throw std::logic_error("GraphPathFinder: the estimate reached a node that is not in the graph");
        return node->GetPosition();
    }
};

}  // namespace quillfen
