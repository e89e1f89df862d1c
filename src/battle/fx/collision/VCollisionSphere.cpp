/*
 * Keeps a sphere as a local offset and radius, places it in the world and tests it against other
 * shapes. The setters change the local values and raise dirty; the two-argument UpdateTransform
 * derives the world values from them and lowers it. Reads of the world values here go through
 * SyncFromHandle first, while overlap tests against a box or sector are handed to that shape with
 * this sphere as the argument.
 */
#include "battle/fx/collision/VCollisionSphere.h"

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "core/IntMath.h"
#include "core/Wrapping.h"

namespace quillfen {

using W = Wrapping;

void VCollisionSphere::SetPos(VInt3 value) {
    localPos_ = value;
    dirty = true;
}

void VCollisionSphere::SetRadius(std::int32_t value) {
    localRadius_ = value;
    dirty = true;
}

VInt3 VCollisionSphere::WorldPos() {
    SyncFromHandle();
    return worldPos_;
}

std::int32_t VCollisionSphere::WorldRadius() {
    SyncFromHandle();
    return worldRadius_;
}

std::int32_t VCollisionSphere::AvgCollisionRadius() {
    SyncFromHandle();
    return worldRadius_;
}

void VCollisionSphere::LocalToWorld(VInt3& world, VInt3 local, VInt3 position, VInt3 forward) {
    // No sideways or forward offset: the facing does not matter, so skip the frame.
    if (local.x == 0 && local.z == 0) {
        // Position (2000, 0, 1000) with offset (0, 800, 0) gives (2000, 800, 1000).
        world = VInt3(position.x, W::Add(position.y, local.y), W::Add(position.z, local.z));
        return;
    }
    const VInt3 up = VInt3::up;
    const VInt3 right = VInt3::Cross(up, forward);
    world = IntMath::TransformPoint(local, right, up, forward, position);
}

void VCollisionSphere::UpdateTransform(VInt3 position, VInt3 forward) {
    LocalToWorld(worldPos_, localPos_, position, forward);
    worldRadius_ = localRadius_;
    dirty = false;
}

void VCollisionSphere::UpdateTransform(VInt3 /*position*/, VInt3 /*forward*/, std::int32_t /*extra*/) {}

bool VCollisionSphere::Intersects(VCollisionBox& box) {
    return box.Intersects(*this);
}

bool VCollisionSphere::Intersects(VCollisionSphere& other) {
    if (!enable || !other.enable) return false;
    SyncFromHandle();
    other.SyncFromHandle();
    const VInt3 d = VInt3::Subtract(worldPos_, other.worldPos_);
    const std::int64_t s = W::Add(worldRadius_, other.worldRadius_);
    // Touching counts as a hit: radii 500 and 300 reach 800, so centres exactly 800 apart compare
    // 640000 with 640000.
    return d.sqrMagnitude() <= static_cast<double>(W::Mul(s, s));
}

bool VCollisionSphere::Intersects(VCollisionCylinderSector& sector) {
    return sector.Intersects(*this);
}

bool VCollisionSphere::IntersectsOutline(VCollisionBox& /*box*/) {
    return false;
}

bool VCollisionSphere::IntersectsOutline(VCollisionSphere& other) {
    if (!enable || !other.enable) return false;
    SyncFromHandle();
    other.SyncFromHandle();
    const std::int64_t q = VInt3::Subtract(worldPos_, other.worldPos_).sqrMagnitudeLong2D();
    const std::int64_t rs = W::Add(worldRadius_, other.worldRadius_);
    const std::int64_t rd = W::Sub(worldRadius_, other.worldRadius_);
    // Squaring the difference makes the order of the radii irrelevant. Radii 500 and 300 give the
    // limits 40000 and 640000: centres 200 to 800 apart pass, but at 100 (10000) the small circle
    // lies wholly inside and fails.
    return W::Mul(rd, rd) <= q && q <= W::Mul(rs, rs);
}

bool VCollisionSphere::IntersectsOutline(VCollisionCylinderSector& sector) {
    return sector.IntersectsOutline(*this);
}

void VCollisionSphere::GetBounds2D(VInt2& min, VInt2& size) {
    SyncFromHandle();
    // The second component carries world z. Centre x 2000, z 1000 and radius 500 give min (1500,
    // 500) and size (1000, 1000).
    min = VInt2(W::Sub(worldPos_.x, localRadius_), W::Sub(worldPos_.z, localRadius_));
    size = VInt2(W::Mul(localRadius_, 2), W::Mul(localRadius_, 2));
}

}  // namespace quillfen
