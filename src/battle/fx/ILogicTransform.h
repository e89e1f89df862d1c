// What projectiles and effects need of a battle scene object's logic
// transform: the logic position and rotation set on logic steps and drawn
// interpolated. The role layer's LogicTransformLerp implements it; the
// projectile system gets one for each view through ILogicViews.
//
// Projectiles keep their own transform and their target's as weak
// references: a projectile may outlive its target, its caster and the round.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class ILogicTransform {
public:
    virtual ~ILogicTransform() = default;
    // The current logic position (world units, y up).
    virtual engine::Vector3 GetPosition() const = 0;
    virtual engine::Quaternion GetRotation() const = 0;
    // The logic rotation applied to (0, 0, 1).
    virtual engine::Vector3 GetForward() const = 0;
    // The current value becomes the previous one, the argument the current one,
    // stamped with the running logic frame so that drawing blends between them.
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void SetRotation(engine::Quaternion rotation) = 0;
    // Writes the logic pose straight to the drawn object; no blending follows.
    virtual void SnapToLogic() = 0;
    // Once per rendered frame: blends the drawn object for the running logic step.
    virtual void Interpolate() = 0;
};

}  // namespace quillfen
