// What Steering moves: a role's logic position and rotation in world space. The
// role entity implements it over its logic transform (a write makes the previous
// value the blend start of the drawn object).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class ISteeringBody {
public:
    virtual ~ISteeringBody() = default;
    virtual engine::Vector3 GetLogicPosition() const = 0;
    virtual void SetLogicPosition(engine::Vector3 position) = 0;
    virtual void SetLogicRotation(engine::Quaternion rotation) = 0;
};

}  // namespace quillfen
