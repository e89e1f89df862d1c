/*
 * Eases a node toward its target by a share of the remaining gap per step.
 */
#include "battle/world/CameraCtr.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace quillfen {

void CameraCtr::Init(engine::Vector3 position) {
    GetNode().SetPosition(position);
}

void CameraCtr::FollowStep() {
    const engine::Node* target = Node.Get();
    if (!target) return;
    // The clamp prevents overshoot; a FollowLerp of 5 at 0.02 s closes a tenth.
    const float t = std::clamp(FollowLerp * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition(position + (target->Position() - position) * t);
}

}  // namespace quillfen
