// Whole-graph routines. BuildCostTable gives the cheapest cost between every pair
// of nodes: row i holds the costs of a full cost search (Dijkstra, no target) from
// node i. An entry whose node cannot be reached, a node's own entry, and the rows
// and columns of slots that hold no node are 0. Nothing in the battle or the
// explore map calls it; it is kept for tools that want the whole table at once.
#pragma once

#include <vector>

#include "battle/pathing/IGraph.h"
#include "battle/pathing/IndexedPriorityQueue.h"

namespace quillfen {

class GraphUtil {
public:
    GraphUtil() = delete;

    template <class N, class E>
    static std::vector<std::vector<float>> BuildCostTable(const IGraph<N, E>& graph) {
        const auto n = static_cast<std::size_t>(graph.GetNodeCount());
        std::vector<std::vector<float>> table(n, std::vector<float>(n, 0.0f));
        for (std::size_t i = 0; i < n; ++i) {
            if (graph.HasNode(static_cast<int>(i))) table[i] = CostsFrom(graph, static_cast<int>(i));
        }
        return table;
    }

private:
    template <class N, class E>
    static std::vector<float> CostsFrom(const IGraph<N, E>& graph, int source) {
        const auto n = static_cast<std::size_t>(graph.GetNodeCount());
        std::vector<float> cost(n, 0.0f);
        std::vector<bool> reached(n, false);
        std::vector<bool> settled(n, false);
        IndexedPriorityQueue queue(cost);
        reached[static_cast<std::size_t>(source)] = true;
        queue.Insert(source);
        while (!queue.IsEmpty()) {
            const int c = queue.Pop();
            const auto ci = static_cast<std::size_t>(c);
            settled[ci] = true;
            const auto* edges = graph.GetNodeEdges(c);
            if (!edges) continue;
            for (const auto& edge : *edges) {
                const int t = edge->GetTo();
                if (!graph.HasNode(t)) continue;
                const auto ti = static_cast<std::size_t>(t);
                const float through = cost[ci] + edge->GetCost();
                if (!reached[ti]) {
                    reached[ti] = true;
                    cost[ti] = through;
                    queue.Insert(t);
                } else if (!settled[ti] && through < cost[ti]) {
                    cost[ti] = through;
                    queue.ChangePriority(t);
                }
            }
        }
        return cost;
    }
};

}  // namespace quillfen
