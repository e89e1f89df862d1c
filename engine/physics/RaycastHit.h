// One hit of a ray on a collider: where, how far along the ray, the surface
// normal there, and the collider with its node.
#pragma once

#include "engine/math/Vector.h"

namespace quillfen::engine {

class BoxCollider;
class Node;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace quillfen::engine
