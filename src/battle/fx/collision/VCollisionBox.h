// An oriented box of the fixed-point hit tests (1000 units per world unit).
// Its size and centre offset are set in the owner's frame; UpdateTransform
// places it on the owner's position and facing once per logic step. Owned by
// the role (body shape) or the straight projectile that built it through
// SCollisionComponent; tested by the straight projectile's sweep.
#pragma once

#include <array>
#include <cstdint>

#include "battle/fx/collision/VCollisionShape.h"
#include "core/VInt2.h"
#include "engine/math/Vector.h"

namespace quillfen {

class VCollisionBox : public VCollisionShape {
public:
    using VCollisionShape::Intersects;
    using VCollisionShape::IntersectsOutline;

    VCollisionBox() = default;

    VInt3 Pos() const { return localPos_; }
    void SetPos(VInt3 value);
    // Full edge lengths along the box's own X, Y and Z axes; any values.
    VInt3 Size() const { return size_; }
    void SetSize(VInt3 value);
    VInt3 WorldPos();
    VInt3 WorldExtends();
    VInt3 AxisX() const { return axis_[0]; }
    VInt3 AxisY() const { return axis_[1]; }
    VInt3 AxisZ() const { return axis_[2]; }
    // The largest half length: the quick rejections use it as the radius, so a
    // sphere near a corner can be reported apart although it overlaps.
    std::int32_t WorldRadius() const { return worldRadius_; }

    // The mean of the two ground-plane half lengths.
    std::int32_t AvgCollisionRadius() override;
    bool Intersects(VCollisionBox& other) override;
    bool Intersects(VCollisionSphere& other) override;
    bool Intersects(VCollisionCylinderSector& other) override;
    bool IntersectsOutline(VCollisionBox& other) override;
    bool IntersectsOutline(VCollisionSphere& other) override;
    bool IntersectsOutline(VCollisionCylinderSector& other) override;
    void UpdateTransform(VInt3 position, VInt3 forward) override;
    // Lengthened by `extra` along the facing: the back face stays put.
    void UpdateTransform(VInt3 position, VInt3 forward, std::int32_t extra) override;
    ShapeKind GetShapeKind() const override { return ShapeKind::Box; }
    // The square of side 2 x worldRadius around the centre, with the radius read before the refresh.
    void GetBounds2D(VInt2& min, VInt2& size) override;

    // The point of the box nearest to `point`; no refresh first.
    VInt3 ClosestPoint(VInt3 point) const;
    // The eight corners in world units, upper face first; no refresh first.
    std::array<engine::Vector3, 8> GetCorners() const;

    // Scratch of the last box-sphere test that got past its switch checks.
    VInt3 TempDist() const { return _tempDist; }
    std::int64_t TempRadius() const { return _tempRadius; }

private:
    void PlaceAxes(VInt3 forward);

    VInt3 localPos_ = VInt3::zero;
    VInt3 size_ = VInt3::one;
    VInt3 worldPos_ = VInt3::zero;
    VInt3 worldExtends_ = VInt3::half;
    std::int32_t worldRadius_ = 0;
    std::array<VInt3, 3> axis_{VInt3(1000, 0, 0), VInt3(0, 1000, 0), VInt3(0, 0, 1000)};
    // Written by every box-sphere test that passes its switch checks.
    VInt3 _tempDist = VInt3::zero;
    std::int64_t _tempRadius = 0;
};

}  // namespace quillfen
