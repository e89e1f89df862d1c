// Every way over an explore map, for the tests that walk a run: from a
// first-layer node along its edges to a node with no way on, in the graph's
// own order. Only for the test binaries that link the explore map.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "config/ExploreEventTypes.h"
#include "explore/map/ExploreMapGraph.h"
#include "explore/map/ExploreMapNode.h"

namespace quillfen::test {

// `visit` gets each whole path (node indices) in turn and answers true to stop the walk.
inline void ForEachMapPath(const ExploreMapGraph& graph, const std::function<bool(const std::vector<int>&)>& visit) {
    bool stop = false;
    std::vector<int> path;
    std::function<void()> walk = [&] {
        const auto* out = graph.GetNodeEdges(path.back());
        if (!out || out->empty()) {
            stop = visit(path);
            return;
        }
        for (const auto& edge : *out) {
            if (stop) return;
            path.push_back(edge->GetTo());
            walk();
            path.pop_back();
        }
    };
    for (const auto& node : graph.GetNodes()) {
        if (stop) return;
        if (node->GetDepth() != 0) continue;
        path = {node->GetIndex()};
        walk();
    }
}

// True when a node of the path holds that kind of event.
inline bool PathHas(const ExploreMapGraph& graph, const std::vector<int>& path, ExploreEventTypes kind) {
    return std::any_of(path.begin(), path.end(), [&](int i) { return graph.GetNode(i)->GetEventType() == kind; });
}

}  // namespace quillfen::test
