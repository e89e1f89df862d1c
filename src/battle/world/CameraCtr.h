// A camera rig that can be put at a point and eases toward a node it follows:
// each rendered frame it covers the fraction FollowLerp x the engine's fixed
// time step of the remaining distance. The scene data sets the fields and may
// call Init; the engine calls LateUpdate.
#pragma once
#include "engine/math/Vector.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace quillfen {

class CameraCtr : public engine::Component {
public:
    // The rig's camera (the rig itself does not use it).
    engine::ComponentRef<engine::Camera> Cam;
    // The node followed; empty: the rig stays where it is.
    engine::NodeHandle Node;
    // Follow rate; 0 (no movement) unless the scene sets it.
    float FollowLerp = 0.0f;

    std::string_view TypeName() const override { return "CameraCtr"; }
    // Puts the rig at the world position.
    void Init(engine::Vector3 position);
    // The follow step; the same fraction every frame, whatever the frame's length.
    void FollowStep();
    void LateUpdate(float /*deltaSeconds*/) override { FollowStep(); }
};

}  // namespace quillfen
