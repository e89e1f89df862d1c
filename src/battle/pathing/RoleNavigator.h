// What one role needs to move over the board: its path planner and steering, the
// cell it stands on or is moving onto, its place on its current path, the cell to
// avoid in its next search, the wait after a failed search, and its order number
// for the start of a fight. Apart from StartPath it is a record of accessors for the
// role's behaviour states, the battlefield graph, the target selector and the round
// setup.
//
// The role makes its navigator at its first spawn into a battle and keeps it for
// life; the navigator owns the planner, the steering and the current path. When the
// role leaves its battle world it calls CancelSearch, so a queued search never
// answers a role that is gone.
#pragma once

#include <list>
#include <memory>
#include <optional>

#include "battle/pathing/IPathBoard.h"
#include "battle/pathing/IPathOwner.h"
#include "battle/pathing/IPathRequestQueue.h"
#include "battle/pathing/ISteeringBody.h"
#include "battle/pathing/PathEdge.h"
#include "battle/pathing/PathPlanner.h"
#include "battle/pathing/Steering.h"

namespace quillfen {

class RoleNavigator {
public:
    // A place on the current path; positions are only valid until the next StartPath.
    using PathPosition = std::list<PathEdge>::const_iterator;

    // `owner` and `body` are the role itself and must outlive the navigator.
    RoleNavigator(IPathOwner& owner, ISteeringBody& body, std::weak_ptr<IPathBoard> board,
                  std::weak_ptr<IPathRequestQueue> queue);

    // Takes the planner's path and stands on its first step (none for an empty
    // path); forgets the cell to avoid. Called on the path-found answer.
    void StartPath();
    // Takes the planner out of the queue and drops its search (the role leaves its world).
    void CancelSearch() { pathPlanner.CancelSearch(); }

    PathPlanner& GetPathPlanner() { return pathPlanner; }
    Steering& GetSteering() { return steering; }
    const Steering& GetSteering() const { return steering; }

    // Written only by the battlefield graph; -1 until the role first claims a cell.
    int GetCellIndex() const { return cellIndex; }
    void SetCurrentNode(int index) { cellIndex = index; }
    int GetOrderIndex() const { return orderIndex; }
    void SetOrderIndex(int index) { orderIndex = index; }
    int GetTargetNode() const { return targetNode; }
    void SetTargetNode(int node) { targetNode = node; }
    int GetWaitTime() const { return waitTime; }
    void SetWaitTime(int ms) { waitTime = ms; }

    // The step the role walks next, or none.
    std::optional<PathPosition> GetPathEdge() const { return pathEdge; }
    // A position on the current path; the end of the path or none means no step.
    void SetPathEdge(std::optional<PathPosition> position);
    // The position after `position`, or none after the last step.
    std::optional<PathPosition> NextPathEdge(PathPosition position) const;
    // The end of the current path, for walks from a position to the end.
    PathPosition PathEnd() const { return path.cend(); }

private:
    // The owner is known to the planner, which answers it; the navigator keeps no copy.
    PathPlanner pathPlanner;
    Steering steering;
    int cellIndex = -1;
    int orderIndex = 0;
    int targetNode = -1;
    int waitTime = 0;
    std::list<PathEdge> path;
    std::optional<PathPosition> pathEdge;
};

}  // namespace quillfen
