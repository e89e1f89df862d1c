// Ray queries against the box colliders of the loaded scenes (the persistent
// scene and the active one, through the running engine). Only enabled
// colliders on active nodes count. The board's drag input finds the cell
// under the pointer with these.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace quillfen::engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    // Every hit within maxDistance, nearest first (ties in scene order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace quillfen::engine
