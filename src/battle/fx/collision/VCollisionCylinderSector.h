// A fan-shaped vertical cylinder of the fixed-point hit tests: it opens
// `Degree` degrees around the owner's facing turned by `Rotation`, reaches
// `Radius` from its apex and spans `Height` centred on the apex. Only a sphere
// can touch it; boxes and other fans never do. Built by SCollisionComponent,
// owned and placed like the other shapes.
#pragma once

#include <cstdint>

#include "battle/fx/collision/VCollisionShape.h"
#include "core/VInt2.h"

namespace quillfen {

class VCollisionCylinderSector : public VCollisionShape {
public:
    using VCollisionShape::Intersects;
    using VCollisionShape::IntersectsOutline;

    VCollisionCylinderSector() = default;

    VInt3 Pos() const { return localPos_; }
    void SetPos(VInt3 value);
    std::int32_t Radius() const { return radius_; }
    void SetRadius(std::int32_t value);
    std::int32_t Height() const { return height_; }
    // Never below 0.
    void SetHeight(std::int32_t value);
    std::int32_t Degree() const { return degree_; }
    // Held within 1..360.
    void SetDegree(std::int32_t value);
    // Positive turns towards the owner's right (clockwise seen from above).
    std::int32_t Rotation() const { return rotation_; }
    void SetRotation(std::int32_t value);
    VInt3 WorldPos();
    // Test seam: the shape tests read the fan's edges a move gives.
    VInt3 RightDir() const { return rightDir_; }
    VInt3 LeftDir() const { return leftDir_; }

    // The fan's reach; no refresh first.
    std::int32_t AvgCollisionRadius() override;
    bool Intersects(VCollisionBox& box) override;
    bool Intersects(VCollisionSphere& sphere) override;
    bool Intersects(VCollisionCylinderSector& other) override;
    bool IntersectsOutline(VCollisionBox& box) override;
    bool IntersectsOutline(VCollisionSphere& sphere) override;
    bool IntersectsOutline(VCollisionCylinderSector& other) override;
    void UpdateTransform(VInt3 position, VInt3 forward) override;
    // A fan cannot be lengthened: nothing changes.
    void UpdateTransform(VInt3 position, VInt3 forward, std::int32_t extra) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::CylinderSector; }
    // The square around the apex that the reach spans; no refresh first.
    void GetBounds2D(VInt2& min, VInt2& size) override;

    // The point of an edge (from origin along a direction of length 1000, `length`
    // long) nearest to `point` on the ground plane, at the origin's height.
    static VInt3 ClosestPointOnEdge(VInt3 point, VInt3 origin, VInt3 direction, std::int32_t length);

private:
    VInt3 localPos_ = VInt3::zero;
    std::int32_t radius_ = 500;
    std::int32_t degree_ = 90;
    std::int32_t rotation_ = 0;
    std::int32_t height_ = 500;
    VInt3 worldPos_ = VInt3::zero;
    VInt3 rightDir_ = VInt3::forward;
    VInt3 leftDir_ = VInt3::forward;
};

}  // namespace quillfen
