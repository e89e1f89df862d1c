/*
 * Intersects a ray with a box by the slab method. The ray is moved into the node's local space,
 * where each axis limits it to the stretch between two parallel faces; the latest entry and the
 * earliest exit bound what lies inside all three. The axis that set the latest entry also gives
 * the face normal.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace quillfen::engine {

std::shared_ptr<Component> BoxCollider::Clone() const {
    return std::make_shared<BoxCollider>(size_, center_);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Node* node = NodePtr();
    if (!node || ray.direction.SqrMagnitude() == 0.0f) return std::nullopt;
    // Into the node's space, where the box is axis-aligned. The map is affine,
    // so the ray stays a line and its parameter stays the world distance.
    const Vector3 origin = node->InverseTransformPoint(ray.origin) - center_;
    const Vector3 along = node->InverseTransformPoint(ray.origin + ray.direction) - center_ - origin;
    const Vector3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {along.x, along.y, along.z};
    const float h[3] = {half.x, half.y, half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses if it runs outside
        // them, otherwise the axis sets no limit. Skipping it also avoids dividing by almost zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        // With a half size of 0.5, an origin at -3 and a step of 1, t0 is 2.5 and t1 is 3.5. From
        // +3 with a step of -1 they come out reversed and are swapped, so the upper face is the
        // one entered.
        float t0 = (-h[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the lower face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means that the origin is inside the box or that the box lies behind it. A
    // hit at exactly maxDistance still counts.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return std::nullopt;
    Vector3 localNormal{};
    (enterAxis == 0 ? localNormal.x : enterAxis == 1 ? localNormal.y : localNormal.z) = enterSign;
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.node = NodePtr();
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = (node->Rotation() * localNormal).Normalized();
    return hit;
}

}  // namespace quillfen::engine
