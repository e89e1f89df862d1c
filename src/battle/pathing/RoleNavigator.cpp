/*
 * The stored position is an iterator into the path list, so StartPath replaces the list and then
 * at once sets the position anew.
 */
#include "battle/pathing/RoleNavigator.h"

namespace quillfen {

RoleNavigator::RoleNavigator(IPathOwner& role, ISteeringBody& body, std::weak_ptr<IPathBoard> board,
                             std::weak_ptr<IPathRequestQueue> queue)
    : pathPlanner(role, std::move(board), std::move(queue)), steering(body) {}

void RoleNavigator::StartPath() {
    std::optional<std::list<PathEdge>> found = pathPlanner.GetPath();
    path = found ? std::move(*found) : std::list<PathEdge>{};
    SetPathEdge(path.cbegin());
    targetNode = -1;
}

void RoleNavigator::SetPathEdge(std::optional<PathPosition> position) {
    // An empty path has cbegin equal to cend, so it ends up here as no step.
    if (position && *position == path.cend()) position.reset();
    pathEdge = position;
}

std::optional<RoleNavigator::PathPosition> RoleNavigator::NextPathEdge(PathPosition position) const {
    // std::next must not be applied to the end.
    if (position == path.cend()) return std::nullopt;
    const auto next = std::next(position);
    if (next == path.cend()) return std::nullopt;
    return next;
}

}  // namespace quillfen
