/*
 * Finds the outline test for a pair in two steps: the switch on the other shape's kind fixes the
 * argument's class, then Route finds the receiver's class by casts and calls its matching
 * overload.
 */
#include "battle/fx/collision/CollisionOutline.h"

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"

namespace quillfen {

namespace {

template <class Other>
bool Route(VCollisionShape& self, Other* other) {
    // Null means the other shape's class did not match the kind it reported.
    if (!other) return false;
    if (auto* box = dynamic_cast<VCollisionBox*>(&self)) return box->IntersectsOutline(*other);
    if (auto* sphere = dynamic_cast<VCollisionSphere*>(&self)) return sphere->IntersectsOutline(*other);
    if (auto* sector = dynamic_cast<VCollisionCylinderSector*>(&self)) return sector->IntersectsOutline(*other);
    return false;
}

}  // namespace

bool CollisionOutline::IntersectsOutline(VCollisionShape& self, VCollisionShape& other) {
    if (!self.enable || !other.enable) return false;
    switch (other.GetShapeKind()) {
        case ShapeKind::Box:
            return Route(self, dynamic_cast<VCollisionBox*>(&other));
        case ShapeKind::CylinderSector:
            return Route(self, dynamic_cast<VCollisionCylinderSector*>(&other));
        // Kind None lands here too, and gives false unless the object really is a
        // VCollisionSphere.
        default:
            return Route(self, dynamic_cast<VCollisionSphere*>(&other));
    }
}

}  // namespace quillfen
