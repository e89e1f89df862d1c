/*
 * Casts a ray from this node's camera through the pointer and appends one result per hit, leaving
 * entries already in the list alone.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    const Camera* camera = GetNode().GetComponent<Camera>();
    // A missing, disabled or inactive camera adds no results.
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
    // The far clip plane caps the ray length, so colliders beyond the camera's view range take no
    // pointer.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, camera->FarClipPlane())) {
        if (!hit.node) continue;
        RaycastResult r;
        r.node = hit.node->Handle();
        r.module = this;
        r.distance = hit.distance;
        r.sortOrderPriority = SortOrderPriority();
        r.screenPosition = data.position;
        r.worldPosition = hit.point;
        results.push_back(r);
    }
}

}  // namespace quillfen::engine
