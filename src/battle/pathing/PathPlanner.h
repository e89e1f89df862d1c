// Plans the paths of one role over the battle board. Asked for the nearest enemy,
// it starts a nearest-enemy search from the cell under the role and joins the path
// request queue, which advances the search one slice per StepSearch. The slice that
// ends the search tells the role at once: 10001 path found, 10002 no path. The path
// lives in the last search, kept until the next request, and is read with GetPath.
//
// The role's navigator owns the planner. The planner refers to the board and the
// queue without owning them. Cancelling (a new request, the role leaving its world,
// or the planner's destruction) takes it out of the queue and drops the search, so
// no answer is ever sent for a cancelled search.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "battle/pathing/GraphSearch.h"
#include "battle/pathing/IPathBoard.h"
#include "battle/pathing/IPathOwner.h"
#include "battle/pathing/IPathRequestQueue.h"
#include "battle/pathing/NavCamp.h"
#include "battle/pathing/PathEdge.h"

namespace quillfen {

class PathPlanner {
public:
    static constexpr int kPathFound = 10001;
    static constexpr int kNoPath = 10002;

    // Takes the board graph now (or at the first request, if the board is built later).
    PathPlanner(IPathOwner& owner, std::weak_ptr<IPathBoard> board, std::weak_ptr<IPathRequestQueue> queue);
    ~PathPlanner();
    PathPlanner(const PathPlanner&) = delete;
    PathPlanner& operator=(const PathPlanner&) = delete;

    // Starts a search from the role's cell for the nearest role of another camp than
    // `camp`, not entering `blockedNode` while a role holds it (-1 for none), and
    // queues the planner at the end. False when no start cell was found; the planner
    // is then idle and no answer follows.
    bool RequestPathToNearestEnemy(NavCamp camp, int blockedNode);
    // One slice; sends the answer on the slice that ends the search. Without a
    // search: INCOMPLETE.
    GraphSearchResult StepSearch();
    // A new list from the role's start cell to the enemy's cell; none without a search.
    std::optional<std::list<PathEdge>> GetPath() const;
    // Leaves the queue and drops the search.
    void CancelSearch();
    // The board cell under a board-local position, or -1 without a board.
    int GetNodeIndexAt(engine::Vector3 local) const;

    // Test seam: the planner tests see a request start or end without stepping the queue.
    bool HasSearch() const { return currentSearch != nullptr; }

private:
    IPathOwner* owner;
    std::weak_ptr<IPathBoard> battlefieldGraph;
    std::shared_ptr<const IPathBoard::Graph> graph;
    std::weak_ptr<IPathRequestQueue> requestQueue;
    std::unique_ptr<GraphSearch<BoardGraphEdge>> currentSearch;
};

}  // namespace quillfen
