/*
 * Pins the integer geometry of the box, the sphere and the fan: placement, solid and outline
 * overlap, flat bounds, and the component that builds them. Lengths are in thousandths, so 1000 is
 * one unit. Setters change a shape's local description, and the world values mostly follow only
 * after UpdateTransform, so the helpers set, then place, then enable. Many cases sit exactly on a
 * limit and one unit past it, because whether touching counts differs between the shapes. Overlap
 * is mostly asked through base references, which takes the same route as a caller that does not
 * know the kinds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/LogicTransformLerp.h"
#include "core/SystemContainer.h"

namespace quillfen {
namespace {

// Directions have length 1000, so this is a unit vector along +z.
constexpr VInt3 kFacingZ{0, 0, 1000};

// The size and local offset have to be set before UpdateTransform, which turns them into world
// values; set afterwards they would leave the box at its old placement.
std::unique_ptr<VCollisionBox> MakeBox(VInt3 size, VInt3 at, VInt3 facing = kFacingZ, VInt3 pos = VInt3::zero) {
    auto box = std::make_unique<VCollisionBox>();
    box->SetSize(size);
    box->SetPos(pos);
    box->UpdateTransform(at, facing);
    box->enable = true;
    return box;
}

std::unique_ptr<VCollisionSphere> MakeSphere(std::int32_t radius, VInt3 at, VInt3 facing = kFacingZ,
                                             VInt3 pos = VInt3::zero) {
    auto sphere = std::make_unique<VCollisionSphere>();
    sphere->SetPos(pos);
    sphere->SetRadius(radius);
    sphere->UpdateTransform(at, facing);
    sphere->enable = true;
    return sphere;
}

// Radius and height keep their constructor values. The cases below show a reach of 500 and a top
// face 250 above the centre.
std::unique_ptr<VCollisionCylinderSector> MakeFan(std::int32_t degree = 90, std::int32_t rotation = 0) {
    auto fan = std::make_unique<VCollisionCylinderSector>();
    fan->SetDegree(degree);
    fan->SetRotation(rotation);
    fan->UpdateTransform(VInt3::zero, kFacingZ);
    fan->enable = true;
    return fan;
}

// Both orders of a pair through the general test.
bool Both(VCollisionShape& a, VCollisionShape& b) {
    // Both orders are worked out before they are compared, so the second is asked even when the
    // first is false.
    const bool ab = a.Intersects(b);
    const bool ba = b.Intersects(a);
    EXPECT_EQ(ab, ba);
    return ab;
}

// The outline test through the base, as a caller holding two shapes of any kinds asks it.
bool Outline(VCollisionShape& a, VCollisionShape& b) {
    return a.IntersectsOutline(b);
}

TEST(VCollisionBox, PlacementFromOwner) {
    auto cubeOwner = MakeBox(VInt3::one, VInt3::zero);
    VCollisionBox& cube = *cubeOwner;
    EXPECT_EQ(cube.AxisX(), VInt3(1000, 0, 0));
    EXPECT_EQ(cube.AxisY(), VInt3(0, 1000, 0));
    EXPECT_EQ(cube.AxisZ(), VInt3(0, 0, 1000));
    EXPECT_EQ(cube.WorldExtends(), VInt3::half);
    // The radius is the largest half extent, not the distance to a corner: the tall box below has
    // half extents 500, 1000 and 1500 and gives 1500.
    EXPECT_EQ(cube.WorldRadius(), 500);
    EXPECT_EQ(cube.AvgCollisionRadius(), 500);

    // Facing +x turns the box's right axis to -z, and the local offset of 500 along z lands on
    // world +x.
    auto turnedOwner = MakeBox(VInt3::one, VInt3::zero, {1000, 0, 0}, {0, 0, 500});
    VCollisionBox& turned = *turnedOwner;
    EXPECT_EQ(turned.AxisX(), VInt3(0, 0, -1000));
    EXPECT_EQ(turned.WorldPos(), VInt3(500, 0, 0));
    EXPECT_EQ(MakeBox(VInt3::one, VInt3::zero, {707, 0, 707})->AxisX(), VInt3(707, 0, -707));

    auto tallOwner = MakeBox({1000, 2000, 3000}, VInt3::zero);
    VCollisionBox& tall = *tallOwner;
    EXPECT_EQ(tall.WorldExtends(), VInt3(500, 1000, 1500));
    EXPECT_EQ(tall.WorldRadius(), 1500);
    EXPECT_EQ(tall.AvgCollisionRadius(), 1000);
}

TEST(VCollisionBox, LengthenedForward) {
    VCollisionBox cube;
    // The extra length goes to the front only. Half of 333, cut to 166, moves the centre forward
    // and is added to the half depth: 500 + 166 = 666. The back face therefore stays at -500.
    cube.UpdateTransform(VInt3::zero, kFacingZ, 333);
    EXPECT_EQ(cube.WorldPos(), VInt3(0, 0, 166));
    EXPECT_EQ(cube.WorldExtends(), VInt3(500, 500, 666));
    EXPECT_EQ(cube.WorldRadius(), 666);
    EXPECT_FALSE(cube.dirty);
}

// Setters mark the box dirty but place nothing. Until the first placement the world extents are
// the constructor's and the world radius is 0, whatever size was set.
TEST(VCollisionBox, NeverMovedKeepsConstructorValues) {
    VCollisionBox box;
    box.SetSize({4000, 4000, 4000});
    box.SetPos({100, 0, 0});
    EXPECT_TRUE(box.dirty);
    EXPECT_EQ(box.WorldPos(), VInt3::zero);
    EXPECT_EQ(box.WorldExtends(), VInt3::half);
    EXPECT_EQ(box.WorldRadius(), 0);
}

TEST(VCollisionBox, BoxBoxAtTheEdges) {
    struct Case {
        VInt3 size;
        VInt3 otherAt;
        VInt3 otherFacing;
        bool hit;
    };
    // Touching counts for boxes: half extents 500 + 500 reach exactly 1000. At (900, 900) the
    // centres are about 1273 apart, more than the summed radii of 1000, so the early test refuses
    // a real overlap. For the turned long box the reach along x is about 500 + 0.707 * (500 +
    // 1500) = 1914, so 1900 hits and 2000 misses.
    const Case cases[] = {
        {VInt3::one, {1000, 0, 0}, kFacingZ, true},    // faces touch
        {VInt3::one, {1001, 0, 0}, kFacingZ, false},   // a unit apart
        {VInt3::one, {900, 0, 900}, kFacingZ, false},  // overlap, but the quick radius rejects it
        {{1000, 1000, 3000}, {1900, 0, 0}, {707, 0, 707}, true},
        {{1000, 1000, 3000}, {2000, 0, 0}, {707, 0, 707}, false},
    };
    for (const Case& c : cases) {
        auto aOwner = MakeBox(c.size, VInt3::zero);
        VCollisionBox& a = *aOwner;
        auto bOwner = MakeBox(c.size, c.otherAt, c.otherFacing);
        VCollisionBox& b = *bOwner;
        EXPECT_EQ(a.Intersects(static_cast<VCollisionShape&>(b)), c.hit) << c.otherAt.x << "," << c.otherAt.z;
    }
}

TEST(VCollisionBox, BoxSphereBothOrders) {
    struct Case {
        VInt3 boxSize;
        VInt3 centre;
        bool hit;
    };
    // The quick test compares the centre distance with the box radius plus the sphere's. At (460,
    // 460) that is about 650 against 500 + 100, a miss although the centre is inside the box. For
    // the long box the closest point decides: from x = 700 the gap to the face at 500 is 200, more
    // than the radius 100, while from 600 it is exactly 100 and hits.
    const Case cases[] = {
        {VInt3::one, {460, 0, 460}, false},  // inside near a corner, rejected by the quick radius
        {VInt3::one, {600, 0, 0}, true},     // touches a face
        {{1000, 1000, 3000}, {700, 0, 0}, false},
        {{1000, 1000, 3000}, {600, 0, 1400}, true},
    };
    for (const Case& c : cases) {
        auto boxOwner = MakeBox(c.boxSize, VInt3::zero);
        VCollisionBox& box = *boxOwner;
        auto sphere = MakeSphere(100, c.centre);
        EXPECT_EQ(Both(box, *sphere), c.hit) << c.centre.x << "," << c.centre.z;
    }
    auto boxOwner = MakeBox({1000, 1000, 3000}, VInt3::zero);
    VCollisionBox& box = *boxOwner;
    // Each coordinate is clamped to the box's half extents, so a point already inside comes back
    // unchanged.
    EXPECT_EQ(box.ClosestPoint({700, 0, 0}), VInt3(500, 0, 0));
    EXPECT_EQ(box.ClosestPoint({600, 0, 1400}), VInt3(500, 0, 1400));
    EXPECT_EQ(box.ClosestPoint({100, 200, -300}), VInt3(100, 200, -300));
}

TEST(VCollisionBox, DisabledLeavesScratchAlone) {
    auto boxOwner = MakeBox(VInt3::one, VInt3::zero);
    VCollisionBox& box = *boxOwner;
    auto sphere = MakeSphere(100, {600, 0, 0});
    ASSERT_TRUE(box.Intersects(*sphere));
    EXPECT_EQ(box.TempDist(), VInt3(-600, 0, 0)) << "the box's centre less the sphere's";
    // The quick test leaves its sum of radii here: 500 for the box plus 100 for the sphere.
    EXPECT_EQ(box.TempRadius(), 600);
    sphere->enable = false;
    // Placed elsewhere on purpose: had the disabled test still done its arithmetic, the scratch
    // distance would read -9000 instead of -600.
    auto far = MakeSphere(100, {9000, 0, 0});
    far->enable = false;
    EXPECT_FALSE(box.Intersects(*sphere));
    EXPECT_FALSE(box.Intersects(*far));
    EXPECT_EQ(box.TempDist(), VInt3(-600, 0, 0));
    EXPECT_EQ(box.TempRadius(), 600);
    box.enable = false;
    EXPECT_FALSE(Both(box, *MakeSphere(100, VInt3::zero)));
    EXPECT_EQ(box.TempDist(), VInt3(-600, 0, 0));
}

TEST(VCollisionBox, BoundsAndCorners) {
    auto boxOwner = MakeBox({1000, 2000, 3000}, {1000, 40, 2000});
    VCollisionBox& box = *boxOwner;
    VInt2 min, size;
    box.GetBounds2D(min, size);
    // The bounds are a square in x and z around the centre, built from the world radius 1500: 1000
    // - 1500 = -500 and 2000 - 1500 = 500. The height of 40 plays no part.
    EXPECT_EQ(min, VInt2(-500, 500));
    EXPECT_EQ(size, VInt2(3000, 3000));
    // Corners come back as floats in whole units, so a half extent of 500 reads 0.5. Indices 0 to
    // 3 are the upper face and 4 to 7 the lower one.
    const auto corners = MakeBox(VInt3::one, VInt3::zero)->GetCorners();
    EXPECT_EQ(corners[0], engine::Vector3(-0.5f, 0.5f, -0.5f));
    EXPECT_EQ(corners[6], engine::Vector3(0.5f, -0.5f, 0.5f));
    EXPECT_EQ(corners[2], engine::Vector3(0.5f, 0.5f, 0.5f)) << "the upper face first";
    EXPECT_EQ(corners[4], engine::Vector3(-0.5f, -0.5f, -0.5f));
}

TEST(VCollisionBox, BoundsTakeTheRadiusBeforeTheirRefreshAndTheMeanRadiusAfterIt) {
    SystemContainer systems;
    BattleRuntime::Binding running{systems};
    engine::Node::Ptr node = engine::Node::Create("Owner");
    LogicTransformLerp owner{node->Handle()};
    owner.SetPosition({1.0f, 0.0f, 2.0f});
    auto boxOwner = MakeBox(VInt3::one, VInt3::zero);
    VCollisionBox& box = *boxOwner;
    box.SetHandle(&owner);
    // The new size leaves the box dirty with a handle set, so the next reader that refreshes will
    // place it at the owner.
    box.SetSize({1000, 2000, 3000});

    VInt2 min, size;
    box.GetBounds2D(min, size);
    EXPECT_EQ(min, VInt2(500, 1500)) << "the new centre with the old radius 500";
    EXPECT_EQ(size, VInt2(1000, 1000));
    // The first call's refresh stored the new radius 1500, so this second call gives bounds that
    // match the size: 1000 - 1500 = -500.
    box.GetBounds2D(min, size);
    EXPECT_EQ(min, VInt2(-500, 500));
    EXPECT_EQ(size, VInt2(3000, 3000));

    box.SetSize({4000, 1000, 2000});
    // The mean takes the half extents along x and z and leaves out the height, which is 500 here.
    EXPECT_EQ(box.AvgCollisionRadius(), 1500) << "refreshed first: (2000 + 1000) >> 1";
    box.SetHandle(nullptr);
}

TEST(VCollisionSphere, SphereSphere) {
    struct Case {
        VInt3 other;
        bool hit;
    };
    // Touching counts: two radii of 500 meet at 1000 along any axis, and one unit more misses.
    // Height counts as much as the flat distance.
    const Case cases[] = {{{1000, 0, 0}, true}, {{0, 1000, 0}, true}, {{0, 0, -1000}, true}, {{0, 1001, 0}, false}};
    for (const Case& c : cases) {
        auto a = MakeSphere(500, VInt3::zero);
        auto b = MakeSphere(500, c.other);
        EXPECT_EQ(Both(*a, *b), c.hit);
    }
    auto a = MakeSphere(500, VInt3::zero);
    auto above = MakeSphere(500, {0, 1001, 0});
    EXPECT_TRUE(Outline(*a, *above));  // the outline ignores height
    above->enable = false;
    EXPECT_FALSE(Both(*a, *above));
}

TEST(VCollisionSphere, OutlineCircles) {
    auto big = MakeSphere(500, VInt3::zero);
    // Outlines are compared as circles seen from above. A circle of 300 inside one of 500 with the
    // same centre never meets its line, so full containment is a miss, while equal circles
    // coincide and hit.
    EXPECT_FALSE(big->IntersectsOutline(*MakeSphere(300, VInt3::zero)));
    EXPECT_TRUE(big->IntersectsOutline(*MakeSphere(500, VInt3::zero)));
    EXPECT_TRUE(big->IntersectsOutline(*MakeSphere(500, {1000, 0, 0})));
    EXPECT_FALSE(big->IntersectsOutline(*MakeSphere(500, {1001, 0, 0})));
    auto boxOwner = MakeBox(VInt3::one, VInt3::zero);
    VCollisionBox& box = *boxOwner;
    // A box and a sphere give no outline hit in either order, even though the solids overlap
    // completely.
    EXPECT_FALSE(Outline(box, *big));
    EXPECT_FALSE(Outline(*big, box));
}

TEST(VCollisionSphere, PlacementAndBounds) {
    EXPECT_EQ(MakeSphere(500, {1000, 0, 2000}, {1000, 0, 0}, {0, 300, 0})->WorldPos(), VInt3(1000, 300, 2000));
    // The local offset turns with the facing: facing +x, the right axis points to -z, so 500 to
    // the right becomes -500 in z. A height offset, as in the line above, is unaffected.
    EXPECT_EQ(MakeSphere(500, VInt3::zero, {1000, 0, 0}, {500, 0, 0})->WorldPos(), VInt3(0, 0, -500));
    EXPECT_EQ(MakeSphere(500, VInt3::zero, kFacingZ, {500, 0, 0})->WorldPos(), VInt3(500, 0, 0));

    VCollisionSphere fresh;
    fresh.SetRadius(200);
    // The set radius of 200 shows only after a placement; until then both readers give the
    // constructor's 500.
    EXPECT_EQ(fresh.WorldRadius(), 500);
    EXPECT_EQ(fresh.AvgCollisionRadius(), 500);
    fresh.UpdateTransform(VInt3::zero, kFacingZ);
    EXPECT_EQ(fresh.WorldRadius(), 200);
    EXPECT_EQ(fresh.AvgCollisionRadius(), 200);
    fresh.SetPos({7, 7, 7});
    // The form with a length does nothing on a sphere: the position stays at zero, and the dirty
    // mark left by SetPos is not cleared.
    fresh.UpdateTransform({5, 5, 5}, kFacingZ, 999);  // ignored
    EXPECT_TRUE(fresh.dirty);
    EXPECT_EQ(fresh.WorldPos(), VInt3::zero);

    VInt2 min, size;
    auto placed = MakeSphere(500, {1000, 70, 2000});
    placed->GetBounds2D(min, size);
    EXPECT_EQ(min, VInt2(500, 1500));
    EXPECT_EQ(size, VInt2(1000, 1000));
    placed->SetRadius(300);
    placed->GetBounds2D(min, size);
    EXPECT_EQ(min, VInt2(700, 1700)) << "the radius as set, not the placed one";
    EXPECT_EQ(size, VInt2(600, 600));
    // Unlike the bounds, the mean radius reads the placed value, so the two disagree until the
    // sphere is placed again.
    EXPECT_EQ(placed->AvgCollisionRadius(), 500);
}

TEST(VCollisionCylinderSector, EdgeDirections) {
    auto fan = MakeFan();
    // The edges lie half the angle to each side of the facing. At 45 degrees the integer result is
    // 706 and 708, so these exact values are pinned instead of a symmetric 707.
    EXPECT_EQ(fan->RightDir(), VInt3(706, 0, 708));
    EXPECT_EQ(fan->LeftDir(), VInt3(-706, 0, 708));
    auto turned = MakeFan(90, 90);
    // A positive rotation turns the fan from +z towards +x, so the middle of the fan now points
    // along +x.
    EXPECT_EQ(turned->RightDir(), VInt3(708, 0, -706));
    EXPECT_EQ(turned->LeftDir(), VInt3(708, 0, 706));
    auto wide = MakeFan(270);
    // Half of 270 is 135 degrees, which puts both edges behind the apex, with negative z.
    EXPECT_EQ(wide->RightDir(), VInt3(708, 0, -706));
    EXPECT_EQ(wide->LeftDir(), VInt3(-708, 0, -706));
}

TEST(VCollisionCylinderSector, FanAgainstSpheres) {
    struct Case {
        std::int32_t degree;
        std::int32_t rotation;
        std::int32_t radius;
        VInt3 centre;
        bool hit;
    };
    // Unlike for boxes and spheres, touching the arc or the top face misses: 500 + 100 = 600 and
    // 250 + 100 = 350 are both refused. At height 349 the sphere reaches the slab with a
    // cross-section of only about 14, yet the centre at (-247, 177), about 50 outside the left
    // edge, still hits because the edge test uses the full 100.
    const Case cases[] = {
        {90, 0, 100, {0, 0, 550}, true},      {90, 0, 100, {0, 0, 600}, false},  // touches the arc
        {90, 0, 100, {0, 0, -550}, false},                                       // straight behind
        {90, 0, 100, {0, 350, 300}, false},                                      // touches the top face
        {90, 0, 100, {0, 349, 300}, true},                                       // a thin cross-section
        {90, 0, 100, {-247, 349, 177}, true},                                    // the left edge with the full radius
        {90, 0, 1, {0, 0, 0}, true},          {270, 0, 50, {0, 0, -300}, false}, {270, 0, 50, {-300, 0, -50}, true},
        {270, 0, 50, {300, 0, 0}, true},      {90, 90, 50, {300, 0, 0}, true},   {90, 90, 50, {0, 0, 300}, false},
    };
    for (const Case& c : cases) {
        auto fan = MakeFan(c.degree, c.rotation);
        auto sphere = MakeSphere(c.radius, c.centre);
        EXPECT_EQ(Both(*fan, *sphere), c.hit)
            << c.degree << "/" << c.rotation << " at " << c.centre.x << "," << c.centre.y << "," << c.centre.z;
        // A sphere asked for its outline against a fan gives the same answer as the solid test.
        EXPECT_EQ(Outline(*sphere, *fan), c.hit);
    }
}

TEST(VCollisionCylinderSector, ReachAndBoundsReadTheFieldsWithoutARefresh) {
    VCollisionCylinderSector fan;
    fan.SetPos({0, 0, 200});
    fan.UpdateTransform({1000, 0, 1000}, {1000, 0, 0});
    EXPECT_EQ(fan.AvgCollisionRadius(), 500);
    VInt2 min, size;
    fan.GetBounds2D(min, size);
    // The apex is the owner's position moved 200 along the facing, and the square reaches 500 from
    // it: 1200 - 500 = 700 and 1000 - 500 = 500.
    EXPECT_EQ(min, VInt2(700, 500)) << "around the apex at (1200, 1000)";
    EXPECT_EQ(size, VInt2(1000, 1000));
    fan.SetRadius(800);
    // The new radius counts at once, without a placement, unlike the sphere's mean radius.
    EXPECT_EQ(fan.AvgCollisionRadius(), 800);
    fan.GetBounds2D(min, size);
    EXPECT_EQ(min, VInt2(400, 200)) << "the new reach around the apex last placed";
    EXPECT_EQ(size, VInt2(1600, 1600));
}

TEST(VCollisionCylinderSector, SettersAndPlacement) {
    VCollisionCylinderSector fan;
    // The angle is held to 1 to 360 and the height to 0 or more, so out-of-range input is clamped,
    // not refused.
    fan.SetDegree(0);
    EXPECT_EQ(fan.Degree(), 1);
    fan.SetDegree(400);
    EXPECT_EQ(fan.Degree(), 360);
    fan.SetHeight(-5);
    EXPECT_EQ(fan.Height(), 0);
    fan.SetPos({0, 0, 200});
    fan.UpdateTransform({1000, 0, 1000}, {1000, 0, 0});
    EXPECT_EQ(fan.WorldPos(), VInt3(1200, 0, 1000));

    // A flat fan still takes a sphere whose centre is at its height.
    auto flat = MakeFan();
    flat->SetHeight(0);
    // MakeFan has already placed the fan, so it is placed again after the height changes.
    flat->UpdateTransform(VInt3::zero, kFacingZ);
    EXPECT_TRUE(flat->Intersects(static_cast<VCollisionShape&>(*MakeSphere(100, {0, 0, 300}))));

    // A facing straight up leaves no edges: whatever passes slab and reach is inside.
    auto upward = MakeFan();
    upward->UpdateTransform(VInt3::zero, VInt3::up);
    EXPECT_EQ(upward->RightDir(), VInt3::zero);
    EXPECT_EQ(upward->LeftDir(), VInt3::zero);
    // The sphere is directly behind where a normal fan would point, but its distance of 500 is
    // under the reach of 500 + 100, and with zero edges nothing else rules it out.
    EXPECT_TRUE(upward->Intersects(static_cast<VCollisionShape&>(*MakeSphere(100, {0, 0, -500}))));
}

// Everything here is centred on the origin and overlaps fully, so the false results come from the
// pairing of kinds, not from distance: box with fan, fan with fan, and the outlines of two boxes.
TEST(CollisionShapes, BoxAndFanNeverMeet) {
    auto boxOwner = MakeBox({5000, 5000, 5000}, VInt3::zero);
    VCollisionBox& box = *boxOwner;
    auto fan = MakeFan(360);
    auto fan2 = MakeFan(360);
    EXPECT_FALSE(Both(box, *fan));
    EXPECT_FALSE(Both(*fan, *fan2));
    EXPECT_FALSE(Outline(box, *fan));
    EXPECT_FALSE(Outline(*fan, box));
    auto box2Owner = MakeBox(VInt3::one, VInt3::zero);
    VCollisionBox& box2 = *box2Owner;
    EXPECT_FALSE(Outline(box, box2));
}

TEST(SCollisionComponent, BuildsTheDescribedShape) {
    SCollisionComponent component;
    auto sphere = std::dynamic_pointer_cast<VCollisionSphere>(component.CreateShape());
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->Pos(), VInt3::zero);
    EXPECT_EQ(sphere->Radius(), 500);
    EXPECT_FALSE(sphere->enable);
    // Each call makes a new shape. Both results are alive during the comparison, so different
    // pointers mean different objects.
    EXPECT_NE(component.CreateShape(), component.CreateShape());

    component.shapeType = ShapeKind::Box;
    component.Size = {1000, 2000, 500};
    component.Pos = {0, 1000, 0};
    auto box = std::dynamic_pointer_cast<VCollisionBox>(component.CreateShape());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Size(), VInt3(1000, 2000, 500));
    EXPECT_EQ(box->Pos(), VInt3(0, 1000, 0));

    component.shapeType = ShapeKind::CylinderSector;
    component.Pos = VInt3::zero;
    // For a fan the size cells are read as radius, height and angle, and the x of the second size
    // is the rotation.
    component.Size = {3000, 1000, 120};
    component.Size2 = {30, 0, 0};
    auto fan = std::dynamic_pointer_cast<VCollisionCylinderSector>(component.CreateShape());
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->Radius(), 3000);
    EXPECT_EQ(fan->Height(), 1000);
    EXPECT_EQ(fan->Degree(), 120);
    EXPECT_EQ(fan->Rotation(), 30);
    // The angle passes through the fan's own clamp, so a cell of 0 gives 1 degree and 500 gives
    // 360.
    component.Size.z = 0;
    EXPECT_EQ(std::dynamic_pointer_cast<VCollisionCylinderSector>(component.CreateShape())->Degree(), 1);
    component.Size.z = 500;
    EXPECT_EQ(std::dynamic_pointer_cast<VCollisionCylinderSector>(component.CreateShape())->Degree(), 360);

    // No kind, or a value outside the known kinds, yields null, so a caller has to test the result
    // before using it.
    component.shapeType = ShapeKind::None;
    EXPECT_EQ(component.CreateShape(), nullptr);
    component.shapeType = static_cast<ShapeKind>(7);
    EXPECT_EQ(component.CreateShape(), nullptr);
}

}  // namespace
}  // namespace quillfen
