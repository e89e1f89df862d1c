// Breadth-first and depth-first path routines over any IGraph: from a source node
// to a target node by the number of edges walked (breadth first, fewest edges) or by
// the first route found (depth first), costs not considered. Both walk edges from a
// pseudo edge source -> source and record for every node reached the node it was
// reached from (the route map) and that it was reached (the visited map).
//
// Each call works on maps of its own, so two routines never share state. The path
// runs from the target back to the source (one node when they are the same); a walk
// that never meets the target, or a source or target that is not a node of the
// graph, gives false and an empty path. Nothing in the battle or the explore map
// calls them; they are kept for tools and for comparing searches.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "battle/pathing/IGraph.h"

namespace quillfen {

class GraphBuildMaps {
public:
    GraphBuildMaps() = delete;

    template <class N, class E>
    static bool FindPathBreadthFirst(const IGraph<N, E>& graph, int source, int target,
                                     std::vector<std::shared_ptr<N>>& path) {
        return Walk(graph, source, target, false, path);
    }

    template <class N, class E>
    static bool FindPathDepthFirst(const IGraph<N, E>& graph, int source, int target,
                                   std::vector<std::shared_ptr<N>>& path) {
        return Walk(graph, source, target, true, path);
    }

private:
    // One step of the walk: the edge's two ends.
    struct Step {
        int from;
        int to;
    };

    // The maps of one walk. Each call makes its own, empty, so two walks never share them.
    struct WalkMaps {
        std::map<int, int> routeMap;  // a reached node -> the node it was reached from
        std::map<int, bool> visited;  // the nodes already reached
    };

    template <class N, class E>
    static bool Walk(const IGraph<N, E>& graph, int source, int target, bool depthFirst,
                     std::vector<std::shared_ptr<N>>& path) {
        path.clear();
        if (!graph.HasNode(source) || !graph.HasNode(target)) return false;
        WalkMaps maps;
        std::deque<Step> pending{{source, source}};
        // Breadth first marks a node when its edge is queued, so no node is queued twice;
        // depth first marks it when its edge is taken, so the deepest route wins.
        if (!depthFirst) maps.visited[source] = true;
        while (!pending.empty()) {
            Step next;
            if (depthFirst) {
                next = pending.back();
                pending.pop_back();
                if (maps.visited[next.to]) continue;
                maps.visited[next.to] = true;
            } else {
                next = pending.front();
                pending.pop_front();
            }
            maps.routeMap[next.to] = next.from;
            if (next.to == target) {
                for (int at = target;; at = maps.routeMap[at]) {
                    path.push_back(graph.GetNode(at));
                    if (at == source) break;
                }
                return true;
            }
            const auto* edges = graph.GetNodeEdges(next.to);
            if (!edges) continue;
            for (const auto& edge : *edges) {
                const int to = edge->GetTo();
                if (!graph.HasNode(to) || maps.visited[to]) continue;
                pending.push_back({next.to, to});
                if (!depthFirst) maps.visited[to] = true;
            }
        }
        return false;
    }
};

}  // namespace quillfen
