/*
 * Places a fan as an apex with two edge directions and tests spheres against it. Setters store a
 * value and mark the fan dirty; UpdateTransform derives worldPos_, leftDir_ and rightDir_. The
 * sphere test refreshes both shapes, rejects by height and then by reach, accepts a sphere close
 * to an edge, and finally asks on which side of the edges the centre lies. Each step relies on
 * what the earlier ones have ruled out, so their order matters.
 */
#include "battle/fx/collision/VCollisionCylinderSector.h"

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "core/IntMath.h"
#include "core/VFactor.h"
#include "core/Wrapping.h"

namespace quillfen {

namespace {

using W = Wrapping;

// Keeps the low 32 bits, so 2^32 + 5 becomes 5.
std::int32_t Cut(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// (c.a.x + sign.s.a.z, 0, c.a.z - sign.s.a.x) over the common denominator.
VInt3 Edge(VInt3 a, VFactor s, VFactor c, std::int64_t sign) {
    // Over a common denominator each coordinate is rounded just once. Sign 1 turns right: facing
    // (0, 0, 1000) with a half angle of 45 degrees gives about (707, 0, 707), and sign -1 about
    // (-707, 0, 707).
    const std::int64_t cn = W::Mul(c.nom, s.den);
    const std::int64_t sn = W::Mul(W::Mul(s.nom, c.den), sign);
    const std::int64_t d = W::Mul(c.den, s.den);
    const std::int64_t ax = a.x, az = a.z;
    return VInt3(Cut(IntMath::DivideRounded(W::Add(W::Mul(cn, ax), W::Mul(sn, az)), d)), 0,
                 Cut(IntMath::DivideRounded(W::Sub(W::Mul(cn, az), W::Mul(sn, ax)), d)));
}

}  // namespace

void VCollisionCylinderSector::SetPos(VInt3 value) {
    localPos_ = value;
    dirty = true;
}

void VCollisionCylinderSector::SetRadius(std::int32_t value) {
    radius_ = value;
    dirty = true;
}

void VCollisionCylinderSector::SetHeight(std::int32_t value) {
    height_ = value < 0 ? 0 : value;
    dirty = true;
}

void VCollisionCylinderSector::SetDegree(std::int32_t value) {
    degree_ = static_cast<std::int32_t>(IntMath::Clamp(value, 1, 360));
    dirty = true;
}

void VCollisionCylinderSector::SetRotation(std::int32_t value) {
    rotation_ = value;
    dirty = true;
}

VInt3 VCollisionCylinderSector::WorldPos() {
    SyncFromHandle();
    return worldPos_;
}

std::int32_t VCollisionCylinderSector::AvgCollisionRadius() {
    return radius_;
}

void VCollisionCylinderSector::UpdateTransform(VInt3 position, VInt3 forward) {
    // The apex is placed with the unturned facing; the rotation only turns the fan.
    VCollisionSphere::LocalToWorld(worldPos_, localPos_, position, forward);
    const VInt3 axis = rotation_ != 0 ? forward.RotateY(rotation_) : forward;
    VFactor s, c;
    // 314 / 36000 of a degree is half of it in radians, with pi as 3.14.
    const std::int64_t degree = IntMath::Clamp(degree_, 1, 360);
    // A 90 degree fan asks for 28260 / 36000 = 0.785, which is 45 degrees to each side of the
    // axis.
    IntMath::LookupFactorPair(s, c, degree * 314, 36000);
    rightDir_ = Edge(axis, s, c, 1);
    leftDir_ = Edge(axis, s, c, -1);
    // ClosestPointOnEdge counts on edges of length 1000, which the rounding in Edge can miss
    // slightly.
    rightDir_.Normalize();
    leftDir_.Normalize();
    dirty = false;
}

void VCollisionCylinderSector::UpdateTransform(VInt3 /*position*/, VInt3 /*forward*/, std::int32_t /*extra*/) {}

bool VCollisionCylinderSector::Intersects(VCollisionBox& /*box*/) {
    return false;
}

bool VCollisionCylinderSector::Intersects(VCollisionSphere& sphere) {
    if (!enable || !sphere.enable) return false;
    SyncFromHandle();
    sphere.SyncFromHandle();
    const VInt3 centre = sphere.RawWorldPos();
    const std::int32_t r = sphere.RawWorldRadius();

    // The vertical slab; touching a flat face is no hit.
    const std::int32_t half = height_ >> 1;
    const std::int32_t bottom = W::Sub(worldPos_.y, half);
    const std::int32_t top = W::Add(worldPos_.y, half);
    const std::int32_t cy = centre.y;
    if (W::Add(r, cy) <= bottom) return false;
    if (W::Sub(cy, r) >= top) return false;

    // The sphere's cross-section at the nearer face when its centre is outside the slab.
    std::int32_t dr = r;
    if (cy > top || cy < bottom) {
        const std::int32_t e = cy > top ? W::Sub(cy, top) : W::Sub(bottom, cy);
        // With r 500 and the centre 300 above the top, the section has radius sqrt(250000 - 90000)
        // = 400. The slab checks above ensure that e is smaller than r.
        dr = IntMath::Sqrt(W::Sub(W::Mul(r, r), W::Mul(e, e)));
    }

    // The reach; touching the arc is no hit.
    const std::int64_t q = VInt3::Subtract(worldPos_, centre).sqrMagnitudeLong2D();
    const std::int64_t reach = W::Add(radius_, dr);
    // From here on the centre is within reach, so the side test below needs no distance check.
    if (q >= W::Mul(reach, reach)) return false;

    // Near either edge, with the full radius.
    const std::int64_t rr = W::Mul(r, r);
    for (const VInt3& edge : {leftDir_, rightDir_}) {
        // The edge is a segment, so this also catches a sphere that overlaps the apex from behind.
        // Touching an edge counts, unlike touching the arc.
        const VInt3 p = ClosestPointOnEdge(centre, worldPos_, edge, radius_);
        if (VInt3::Subtract(p, centre).sqrMagnitudeLong2D() <= rr) return true;
    }

    // Between the edges; a centre on an edge is inside.
    const std::int32_t vx = W::Sub(centre.x, worldPos_.x);
    const std::int32_t vz = W::Sub(centre.z, worldPos_.z);
    // Positive when the centre lies to the left of the left edge. For a 90 degree fan facing (0,
    // 0, 1000), a centre at (-1000, 0) from the apex gives about 707000, and one straight ahead
    // about -707000.
    const std::int32_t beyondLeft = W::Sub(W::Mul(leftDir_.x, vz), W::Mul(leftDir_.z, vx));
    const std::int32_t insideRight = W::Sub(W::Mul(rightDir_.x, vz), W::Mul(rightDir_.z, vx));
    // Up to 180 degrees the centre must be on the inner side of both edges.
    if (degree_ <= 180 && beyondLeft > 0) return false;
    // A wider fan covers the inner side of either edge, so one is enough. At 270 degrees only the
    // quarter behind the apex fails both.
    if (degree_ > 180 && beyondLeft <= 0) return true;
    return insideRight >= 0;
}

bool VCollisionCylinderSector::Intersects(VCollisionCylinderSector& /*other*/) {
    return false;
}

bool VCollisionCylinderSector::IntersectsOutline(VCollisionBox& /*box*/) {
    return false;
}

bool VCollisionCylinderSector::IntersectsOutline(VCollisionSphere& sphere) {
    // The filled test serves as the outline test, so a sphere wholly inside the fan counts too.
    return Intersects(sphere);
}

bool VCollisionCylinderSector::IntersectsOutline(VCollisionCylinderSector& /*other*/) {
    return false;
}

void VCollisionCylinderSector::GetBounds2D(VInt2& min, VInt2& size) {
    min = VInt2(W::Sub(worldPos_.x, radius_), W::Sub(worldPos_.z, radius_));
    size = VInt2(W::Mul(radius_, 2), W::Mul(radius_, 2));
}

VInt3 VCollisionCylinderSector::ClosestPointOnEdge(VInt3 point, VInt3 origin, VInt3 direction, std::int32_t length) {
    // t is the distance along the edge times 1000, and the clamp holds it between the two ends.
    // For length 3000, a point 4000 along gives 4000000, cut to 3000000, which Scale turns into
    // 3000; a point behind the origin gives the origin.
    const std::int64_t t =
        IntMath::Clamp(VInt3::DotXZ(VInt3::Subtract(point, origin), direction), 0, W::Mul(length, 1000));
    return VInt3::Add(origin, IntMath::Scale(direction, t, 1000000));
}

}  // namespace quillfen
