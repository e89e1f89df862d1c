// Base of the fixed-point collision shapes of battle hit tests (the box, the
// sphere and the cylinder sector beside it). It holds the switch that takes a shape in or out of hit tests, the
// flag that says its world placement is stale, and an optional logic transform
// to follow; it routes a test between two shapes of any kinds to the right
// kind-specific test.
//
// A shape is owned by its role or projectile, which places it with
// UpdateTransform on every logic step.
// (The general tests and the sync need the concrete shapes and the role's
// logic transform whole, so they are defined in VCollisionShape.cpp, beside
// the shapes. A concrete shape that overrides the kind-specific tests adds
// `using VCollisionShape::Intersects;` and `using VCollisionShape::IntersectsOutline;`
// so that the general tests stay visible on it.)
#pragma once

#include <cstdint>

#include "core/VInt2.h"
#include "core/VInt3.h"

namespace quillfen {

class VCollisionBox;
class VCollisionSphere;
class VCollisionCylinderSector;
class LogicTransformLerp;

enum class ShapeKind : std::int32_t { None = 0, Box = 1, Sphere = 2, CylinderSector = 3 };

class VCollisionShape {
public:
    virtual ~VCollisionShape() = default;
    VCollisionShape(const VCollisionShape&) = delete;
    VCollisionShape& operator=(const VCollisionShape&) = delete;

    // The operations every shape provides, implemented by each shape.
    // A typical radius of the shape, in fixed units.
    virtual std::int32_t AvgCollisionRadius() = 0;
    // The kind-specific tests: true when the two touch or overlap.
    virtual bool Intersects(VCollisionBox& other) = 0;
    virtual bool Intersects(VCollisionSphere& other) = 0;
    virtual bool Intersects(VCollisionCylinderSector& other) = 0;
    // The kind-specific outline tests; only sphere-sphere and sphere-sector pairs can be true.
    virtual bool IntersectsOutline(VCollisionBox& other) = 0;
    virtual bool IntersectsOutline(VCollisionSphere& other) = 0;
    virtual bool IntersectsOutline(VCollisionCylinderSector& other) = 0;
    // Places the shape from its owner's position and facing; clears dirty.
    virtual void UpdateTransform(VInt3 position, VInt3 forward) = 0;
    // The same, lengthened by `extra` along the facing (only a box can be).
    virtual void UpdateTransform(VInt3 position, VInt3 forward, std::int32_t extra) = 0;
    virtual ShapeKind GetShapeKind() const = 0;
    // A square in the ground plane around the shape: its low corner (x, z) and its side lengths.
    virtual void GetBounds2D(VInt2& min, VInt2& size) = 0;

    // The test between two shapes of any kinds: false when either is switched
    // off, otherwise this shape's test for the other's kind (a shape of kind
    // None is tested as a sphere). A shape whose class does not match its kind
    // overlaps nothing.
    bool Intersects(VCollisionShape& other);
    // The outline test between two shapes of any kinds, routed the same way.
    // Nothing in the battle asks it.
    bool IntersectsOutline(VCollisionShape& other);

    // Brings the placement up to date from the handle when it is dirty and has
    // one; the shapes call it before every world-space read and overlap test.
    void SyncFromHandle();

    // The logic transform to follow, or null; not owned, and cleared by the
    // owner before the transform goes away. No shape of the battle follows one.
    void SetHandle(LogicTransformLerp* handle) { handle_ = handle; }

    // The world placement must be recomputed; every UpdateTransform clears it.
    bool dirty = true;
    // The shape takes part in hit tests. Writing it leaves dirty alone.
    bool enable = false;

protected:
    VCollisionShape() = default;

private:
    LogicTransformLerp* handle_ = nullptr;
};

}  // namespace quillfen
