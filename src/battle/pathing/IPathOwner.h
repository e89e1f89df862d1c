// What a path planner needs of its role: the role as a cell occupant (so that its
// own cell does not block its search), its logic position, and the delivery of the
// planner's answer. The role entity implements it.
//
// SendPathTelegram sends the code to the role itself through its battle world's
// message dispatcher (sender -1, receiver the role's id, no extra info), delivered
// before it returns. A role that is in no battle world, or no longer registered in
// it, receives nothing and the call returns false. The role also cancels its
// planner's search when it leaves its world, so no answer is left to deliver.
#pragma once

#include <optional>

#include "battle/pathing/INavOccupant.h"
#include "engine/math/Vector.h"

namespace quillfen {

class IPathOwner : public INavOccupant {
public:
    // The role's current logic position in world space; none without a scene object.
    virtual std::optional<engine::Vector3> TryGetLogicPosition() const = 0;
    virtual bool SendPathTelegram(int message) = 0;
};

}  // namespace quillfen
