// Moves one role over the battlefield like a simple vehicle: each logic step a
// steering force is added to the velocity, the velocity is held to a top speed, the
// role advances by it and turns to face where it goes. So a role speeds up over a
// few steps and bends round corners instead of snapping. Path finding decides where
// to go; this only turns the direction into motion.
//
// Each role's navigator owns one; the role's behaviour states call it from the
// role's logic step (the move state sets maxSpeed to the role's move speed first).
#pragma once

#include "battle/pathing/ISteeringBody.h"
#include "engine/math/Vector.h"

namespace quillfen {

class Steering {
public:
    // The body must outlive the steering (the role owns both).
    explicit Steering(ISteeringBody& owner) : owner(&owner) {}

    engine::Vector3 GetVelocity() const { return velocity; }
    // Velocity to zero; position and rotation stay.
    void Stop() { velocity = {}; }
    // One step of `ms` milliseconds under `force`: a unit direction, or zero to coast.
    void Seek(engine::Vector3 force, int ms);

    // Written directly by the move state each step (world units per second).
    float maxSpeed = 2.0f;

private:
    static engine::Vector3 Truncate(engine::Vector3 v, float max);

    engine::Vector3 velocity{};
    float mass = 1.0f;
    // A limit on the change of velocity per second.
    float maxForce = 10.0f;
    ISteeringBody* owner;
};

}  // namespace quillfen
