/*
 * Seek updates velocity, then position, then facing, so the role moves by the velocity already
 * limited in this step.
 */
#include "battle/pathing/Steering.h"

#include "engine/math/Quaternion.h"

namespace quillfen {

engine::Vector3 Steering::Truncate(engine::Vector3 v, float max) {
    // A zero vector never passes this test, so Normalized is not called on it.
    if (v.SqrMagnitude() > max * max) return v.Normalized() * max;
    return v;
}

void Steering::Seek(engine::Vector3 force, int ms) {
    const float dt = static_cast<float>(ms) * 0.001f;
    const engine::Vector3 f = Truncate(force, maxForce / dt);
    velocity = velocity + f / mass;
    velocity = Truncate(velocity, maxSpeed);
    // At 2 units per second, a 50 ms step moves the role 0.1 units.
    owner->SetLogicPosition(owner->GetLogicPosition() + velocity * dt);
    // A role at rest keeps facing the way it faced.
    if (velocity.SqrMagnitude() > 0.0001f) {
        owner->SetLogicRotation(engine::Quaternion::LookRotation(velocity.Normalized(), engine::Vector3::Up()));
    }
}

}  // namespace quillfen
