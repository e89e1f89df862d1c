// The outline test between two shapes of any kinds, routed like
// VCollisionShape::Intersects: false when either is switched off, otherwise
// the receiver's outline test for the other's kind. Only sphere-sphere and
// sphere-sector pairs can be true. Nothing in the battle needs it yet.
#pragma once

namespace quillfen {

class VCollisionShape;

class CollisionOutline {
public:
    static bool IntersectsOutline(VCollisionShape& self, VCollisionShape& other);
};

}  // namespace quillfen
