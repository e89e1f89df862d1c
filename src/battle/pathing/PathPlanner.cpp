/*
 * One search object links the calls: RequestPathToNearestEnemy builds it and joins the queue,
 * StepSearch advances it and reports how it ended, and GetPath reads the path out of it. The board
 * and the queue are locked only for the length of a call, and a request made without either is
 * refused. The graph is held by shared ownership, so it outlasts the board if need be.
 */
#include "battle/pathing/PathPlanner.h"

#include "battle/pathing/NearestEnemySearch.h"
#include "engine/core/Log.h"

namespace quillfen {

PathPlanner::PathPlanner(IPathOwner& role, std::weak_ptr<IPathBoard> board, std::weak_ptr<IPathRequestQueue> queue)
    : owner(&role), battlefieldGraph(std::move(board)), requestQueue(std::move(queue)) {
    if (const auto b = battlefieldGraph.lock()) graph = b->GetGraph();
}

PathPlanner::~PathPlanner() { CancelSearch(); }

void PathPlanner::CancelSearch() {
    if (const auto queue = requestQueue.lock()) queue->Remove(*this);
    currentSearch.reset();
}

int PathPlanner::GetNodeIndexAt(engine::Vector3 local) const {
    const auto board = battlefieldGraph.lock();
    return board ? board->PositionToIndex(local) : -1;
}

bool PathPlanner::RequestPathToNearestEnemy(NavCamp camp, int blockedNode) {
    // Cancelling comes before the checks, so a refused request also drops the earlier search and
    // its path.
    CancelSearch();
    const auto board = battlefieldGraph.lock();
    const auto queue = requestQueue.lock();
    // A planner made before the board was built takes the graph now.
    if (board && !graph) graph = board->GetGraph();
    if (!board || !queue || !graph) {
        engine::Log::Warning("pathing", "Path request outside a battle: no board graph or request queue");
        return false;
    }
    const std::optional<engine::Vector3> position = owner->TryGetLogicPosition();
    if (!position) {
        engine::Log::Warning("pathing", "Path request for a role without a scene object");
        return false;
    }
    const int start = GetNodeIndexAt(board->ToLocal(*position));
    if (start < 0) return false;
    // Valid cells run from 0 to the node count less one: with 40 nodes, 39 passes and 40 is
    // refused.
    if (start >= graph->GetNodeCount()) {
        engine::Log::Error("pathing", "Path request from a cell outside the board graph");
        return false;
    }
    currentSearch = std::make_unique<NearestEnemySearch<NavGraphNode, BoardGraphEdge>>(graph, start, camp, owner, blockedNode);
    // The planner joins only once the search exists, so the queue has something to step.
    queue->Add(*this);
    return true;
}

GraphSearchResult PathPlanner::StepSearch() {
    if (!currentSearch) return GraphSearchResult::INCOMPLETE;
    const GraphSearchResult r = currentSearch->Step();
    // The answer may be handled at once by the role; nothing below reads the search.
    if (r == GraphSearchResult::NOT_FOUND) owner->SendPathTelegram(kNoPath);
    if (r == GraphSearchResult::FOUND) owner->SendPathTelegram(kPathFound);
    return r;
}

std::optional<std::list<PathEdge>> PathPlanner::GetPath() const {
    if (!currentSearch) return std::nullopt;
    return currentSearch->GetPathAsPathEdges();
}

}  // namespace quillfen
