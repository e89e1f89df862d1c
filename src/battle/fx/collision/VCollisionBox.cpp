/*
 * Places an upright box in fixed point and tests it against other shapes. Setters only store a
 * value and mark the box dirty; UpdateTransform derives the axes, centre, half lengths and radius
 * that the tests read. The box and sphere tests check the switches, refresh both shapes, reject by
 * distance, and then look for a separating axis or the closest point. Sector pairs are handed to
 * the sector. Axes are 1000 long, so a dot product with one carries a factor of 1000, which must
 * be divided out or matched on the other side of a comparison.
 */
#include "battle/fx/collision/VCollisionBox.h"

#include <algorithm>

#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "core/IntMath.h"
#include "core/Wrapping.h"

namespace quillfen {

namespace {

using W = Wrapping;

// A plain minus would be undefined for INT32_MIN, whose positive does not fit in 32 bits.
std::int32_t Abs32(std::int32_t v) {
    return v < 0 ? W::Neg(v) : v;
}

std::int32_t Component(VInt3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

std::int32_t Largest(VInt3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

void VCollisionBox::SetPos(VInt3 value) {
    localPos_ = value;
    dirty = true;
}

void VCollisionBox::SetSize(VInt3 value) {
    size_ = value;
    dirty = true;
}

VInt3 VCollisionBox::WorldPos() {
    SyncFromHandle();
    return worldPos_;
}

VInt3 VCollisionBox::WorldExtends() {
    SyncFromHandle();
    return worldExtends_;
}

std::int32_t VCollisionBox::AvgCollisionRadius() {
    SyncFromHandle();
    return W::Add(worldExtends_.x, worldExtends_.z) >> 1;
}

// axis_[1] keeps its initial (0, 1000, 0), so the facing must be horizontal for the three axes to
// stay at right angles. The facing is stored first because the cross product reads it.
void VCollisionBox::PlaceAxes(VInt3 forward) {
    axis_[2] = forward;
    axis_[0] = VInt3::Cross(axis_[1], axis_[2]);
}

void VCollisionBox::UpdateTransform(VInt3 position, VInt3 forward) {
    // The axes must be turned first, since the centre offset is carried along them. Halving by
    // shift rounds down: an edge of 501 gives 250.
    PlaceAxes(forward);
    worldPos_ = IntMath::TransformPoint(localPos_, axis_[0], axis_[1], axis_[2], position);
    worldExtends_ = VInt3(size_.x >> 1, size_.y >> 1, size_.z >> 1);
    worldRadius_ = Largest(worldExtends_);
    dirty = false;
}

void VCollisionBox::UpdateTransform(VInt3 position, VInt3 forward, std::int32_t extra) {
    PlaceAxes(forward);
    // Works on a copy because NormalizeTo changes the vector in place. With size_.z 1000 and extra
    // 400, the centre moves 200 forward and the half length becomes 700, so the back stays at 200
    // - 700 = -500 and the front reaches 900.
    VInt3 shift = forward;
    shift.NormalizeTo(extra >> 1);
    worldPos_ = IntMath::TransformPoint(localPos_, axis_[0], axis_[1], axis_[2], VInt3::Add(position, shift));
    worldExtends_ = VInt3(size_.x >> 1, size_.y >> 1, W::Add(size_.z, extra) >> 1);
    worldRadius_ = Largest(worldExtends_);
    dirty = false;
}

bool VCollisionBox::Intersects(VCollisionBox& other) {
    if (!enable || !other.enable) return false;
    SyncFromHandle();
    other.SyncFromHandle();

    // Comparing squares avoids a root. Radii 500 and 700 reach 1200, so centres 1300 apart are
    // dismissed here, while exactly 1200 goes on to the axis tests.
    const std::int64_t reach = static_cast<std::int64_t>(W::Add(worldRadius_, other.worldRadius_));
    if (reach * reach < VInt3::Subtract(worldPos_, other.worldPos_).sqrMagnitudeLong()) return false;

    // r[i][j] is the cosine between this box's axis i and the other's axis j, times 1000: parallel
    // axes give 1000 x 1000 / 1000 = 1000.
    std::int32_t r[3][3];
    std::int32_t absR[3][3];
    for (int i = 0; i < 3; ++i) {
        VInt3 row(IntMath::DivideRounded(VInt3::Dot(axis_[i], other.axis_[0]), std::int32_t{1000}),
                  IntMath::DivideRounded(VInt3::Dot(axis_[i], other.axis_[1]), std::int32_t{1000}),
                  IntMath::DivideRounded(VInt3::Dot(axis_[i], other.axis_[2]), std::int32_t{1000}));
        const VInt3 absRow = row.abs();
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Component(row, j);
            absR[i][j] = Component(absRow, j);
        }
    }
    const VInt3 t0 = VInt3::Subtract(other.worldPos_, worldPos_);
    std::int32_t t[3];
    // The centre offset in this box's own frame, back in plain fixed units after the division.
    for (int i = 0; i < 3; ++i) t[i] = IntMath::DivideRounded(VInt3::Dot(t0, axis_[i]), std::int32_t{1000});

    std::int32_t a[3] = {worldExtends_.x, worldExtends_.y, worldExtends_.z};
    std::int32_t b[3] = {other.worldExtends_.x, other.worldExtends_.y, other.worldExtends_.z};

    // This box's faces.
    for (int i = 0; i < 3; ++i) {
        // absR already carries the factor 1000, so a[i] and t[i] are scaled to match. For two
        // aligned boxes of half length 500 the limit is 1000000: an offset of 1000 only touches
        // and is not separated, 1001 is.
        std::int32_t limit = W::Mul(a[i], 1000);
        for (int j = 0; j < 3; ++j) limit = W::Add(limit, W::Mul(b[j], absR[i][j]));
        if (W::Mul(Abs32(t[i]), 1000) > limit) return false;
    }
    // The other box's faces.
    for (int j = 0; j < 3; ++j) {
        std::int32_t projected = 0;
        std::int32_t limit = 0;
        for (int i = 0; i < 3; ++i) {
            // Summing over i turns the offset onto the other box's axis j. The factor 1000 comes
            // in through r, so only b[j] needs scaling below.
            projected = W::Add(projected, W::Mul(t[i], r[i][j]));
            limit = W::Add(limit, W::Mul(a[i], absR[i][j]));
        }
        limit = W::Add(limit, W::Mul(b[j], 1000));
        if (Abs32(projected) > limit) return false;
    }
    // Products of an edge of each box.
    for (int i = 0; i < 3; ++i) {
        // The other two indices in cyclic order; a[i] and b[j] drop out because the tested axis is
        // perpendicular to both edges. Parallel edges give 0 > 0, so they never separate the
        // boxes.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const std::int32_t projected = W::Sub(W::Mul(t[i2], r[i1][j]), W::Mul(t[i1], r[i2][j]));
            const std::int32_t limit = W::Add(W::Add(W::Mul(a[i1], absR[i2][j]), W::Mul(a[i2], absR[i1][j])),
                                              W::Add(W::Mul(b[j1], absR[i][j2]), W::Mul(b[j2], absR[i][j1])));
            if (Abs32(projected) > limit) return false;
        }
    }
    // None of the 3 + 3 + 9 axes separates the boxes, so they touch or overlap.
    return true;
}

bool VCollisionBox::Intersects(VCollisionSphere& other) {
    if (!enable || !other.enable) return false;
    SyncFromHandle();
    other.SyncFromHandle();
    // Read after the sphere's refresh, so both values belong to its current placement.
    const VInt3 centre = other.RawWorldPos();
    const std::int32_t radius = other.RawWorldRadius();
    _tempRadius = static_cast<std::int64_t>(W::Add(worldRadius_, radius));
    _tempDist = VInt3::Subtract(worldPos_, centre);
    if (W::Mul(_tempRadius, _tempRadius) < _tempDist.sqrMagnitudeLong()) return false;
    const VInt3 closest = ClosestPoint(centre);
    // Widened before squaring, because a radius of 46341 squared no longer fits in 32 bits.
    // Touching counts as a hit.
    const std::int64_t wide = radius;
    return VInt3::Subtract(centre, closest).sqrMagnitudeLong() <= wide * wide;
}

bool VCollisionBox::Intersects(VCollisionCylinderSector& other) {
    return other.Intersects(*this);
}

bool VCollisionBox::IntersectsOutline(VCollisionBox& /*other*/) {
    return false;
}

bool VCollisionBox::IntersectsOutline(VCollisionSphere& /*other*/) {
    return false;
}

bool VCollisionBox::IntersectsOutline(VCollisionCylinderSector& other) {
    return other.IntersectsOutline(*this);
}

void VCollisionBox::GetBounds2D(VInt2& min, VInt2& size) {
    const std::int32_t r = worldRadius_;
    SyncFromHandle();
    min = VInt2(W::Sub(worldPos_.x, r), W::Sub(worldPos_.z, r));
    size = VInt2(W::Mul(r, 2), W::Mul(r, 2));
}

VInt3 VCollisionBox::ClosestPoint(VInt3 point) const {
    const VInt3 d = VInt3::Subtract(point, worldPos_);
    VInt3 result = worldPos_;
    for (int i = 0; i < 3; ++i) {
        const std::int32_t extent = W::Mul(Component(worldExtends_, i), 1000);
        // The dot product is the distance along the axis times 1000, hence the scaled extent. With
        // half length 500, a point 800 out gives 800000, is clamped to 500000, and Scale returns
        // 1000 x 500000 / 1000000 = 500.
        const std::int64_t p = IntMath::Clamp(VInt3::Dot(d, axis_[i]), W::Neg(extent), extent);
        result = VInt3::Add(result, IntMath::Scale(axis_[i], p, 1000000));
    }
    return result;
}

std::array<engine::Vector3, 8> VCollisionBox::GetCorners() const {
    // The factor 0.001 turns positions into world units and the axes into unit vectors.
    const auto toFloat = [](VInt3 v) {
        return engine::Vector3(static_cast<float>(v.x) * 0.001f, static_cast<float>(v.y) * 0.001f,
                               static_cast<float>(v.z) * 0.001f);
    };
    const engine::Vector3 ax = toFloat(axis_[0]), ay = toFloat(axis_[1]), az = toFloat(axis_[2]);
    const engine::Vector3 e = toFloat(worldExtends_);
    const engine::Vector3 centre = toFloat(worldPos_);
    // Each face runs around its rim, and corner k + 4 lies directly below corner k.
    static constexpr float signs[8][3] = {{-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1},
                                          {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}};
    std::array<engine::Vector3, 8> corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        corners[k] = ax * (e.x * signs[k][0]) + ay * (e.y * signs[k][1]) + az * (e.z * signs[k][2]) + centre;
    }
    return corners;
}

}  // namespace quillfen
