// A sphere of the fixed-point hit tests (1000 units per world unit): the
// default body of a role and a possible shape of a straight projectile. Built
// by SCollisionComponent, owned by the role or projectile that asked for it,
// placed by its owner's UpdateTransform on every logic step.
#pragma once

#include <cstdint>

#include "battle/fx/collision/VCollisionShape.h"
#include "core/VInt2.h"

namespace quillfen {

class VCollisionSphere : public VCollisionShape {
public:
    using VCollisionShape::Intersects;
    using VCollisionShape::IntersectsOutline;

    VCollisionSphere() = default;

    VInt3 Pos() const { return localPos_; }
    void SetPos(VInt3 value);
    std::int32_t Radius() const { return localRadius_; }
    void SetRadius(std::int32_t value);
    VInt3 WorldPos();
    std::int32_t WorldRadius();
    // The world values as last placed, without a refresh (for the tests of the other shapes).
    VInt3 RawWorldPos() const { return worldPos_; }
    std::int32_t RawWorldRadius() const { return worldRadius_; }

    std::int32_t AvgCollisionRadius() override;
    bool Intersects(VCollisionBox& box) override;
    bool Intersects(VCollisionSphere& other) override;
    bool Intersects(VCollisionCylinderSector& sector) override;
    bool IntersectsOutline(VCollisionBox& box) override;
    // The ground-plane circles cross or touch (height ignored).
    bool IntersectsOutline(VCollisionSphere& other) override;
    bool IntersectsOutline(VCollisionCylinderSector& sector) override;
    void UpdateTransform(VInt3 position, VInt3 forward) override;
    // A sphere cannot be lengthened: nothing changes.
    void UpdateTransform(VInt3 position, VInt3 forward, std::int32_t extra) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::Sphere; }
    // Uses the radius as set, not the placed one.
    void GetBounds2D(VInt2& min, VInt2& size) override;

    // A local offset (x right, y up, z forward) placed on an owner's position and facing.
    static void LocalToWorld(VInt3& world, VInt3 local, VInt3 position, VInt3 forward);

private:
    VInt3 localPos_ = VInt3::zero;
    std::int32_t localRadius_ = 500;
    VInt3 worldPos_ = VInt3::zero;
    std::int32_t worldRadius_ = 500;
};

}  // namespace quillfen
