/*
 * Resolves a test between two shapes known only by their base class: Dispatch casts the other to
 * the class its kind names, and the lambda calls this shape's virtual overload for it.
 * SyncFromHandle feeds a followed transform into UpdateTransform.
 */
#include "battle/fx/collision/VCollisionShape.h"

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/role/LogicTransformLerp.h"

namespace quillfen {
namespace {

template <class Concrete, class Test>
bool Route(Concrete* other, Test& test) {
    return other ? test(*other) : false;
}

// Both switches on, then `test` on the other shape as its kind's class.
template <class Test>
bool Dispatch(const VCollisionShape& self, VCollisionShape& other, Test test) {
    if (!self.enable || !other.enable) return false;
    switch (other.GetShapeKind()) {
        case ShapeKind::Box:
            return Route(dynamic_cast<VCollisionBox*>(&other), test);
        case ShapeKind::CylinderSector:
            return Route(dynamic_cast<VCollisionCylinderSector*>(&other), test);
        default:
            return Route(dynamic_cast<VCollisionSphere*>(&other), test);
    }
}

}  // namespace

bool VCollisionShape::Intersects(VCollisionShape& other) {
    // The lambda's argument has its concrete type, so the call picks a kind-specific overload;
    // with the base type it would call this method again without end.
    return Dispatch(*this, other, [this](auto& concrete) { return Intersects(concrete); });
}

bool VCollisionShape::IntersectsOutline(VCollisionShape& other) {
    return Dispatch(*this, other, [this](auto& concrete) { return IntersectsOutline(concrete); });
}

void VCollisionShape::SyncFromHandle() {
    // UpdateTransform clears dirty, so repeated calls stop here until the shape is marked stale
    // again.
    if (!dirty || !handle_) return;
    UpdateTransform(VInt3::FromVector3(handle_->GetPosition()), VInt3::FromVector3(handle_->GetForward()));
}

}  // namespace quillfen
