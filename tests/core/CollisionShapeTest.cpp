#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleStandIns.h"
#include "core/VCollisionShape.h"

namespace quillfen {
namespace {

// A sphere that reports no kind: still tested as a sphere.
class KindlessSphere : public VCollisionSphere {
public:
    ShapeKind GetShapeKind() const override { return ShapeKind::None; }
};
// A shape that claims a kind its class does not have.
class MislabelledSphere : public VCollisionSphere {
public:
    ShapeKind GetShapeKind() const override { return ShapeKind::Box; }
};

class CollisionShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list type is spelled out because the pointers are of different classes and would not
        // deduce to one type.
        for (StandInShape* s : std::initializer_list<StandInShape*>{&box, &sphere, &sector, &kindless, &mislabelled}) {
            s->log = &log;
            s->enable = true;
        }
    }
    std::vector<std::string> log;
    VCollisionBox box;
    VCollisionSphere sphere;
    VCollisionCylinderSector sector;
    KindlessSphere kindless;
    MislabelledSphere mislabelled;
};

// The receiver's class gives the first half of the logged pair and the other shape's kind the
// second. A shape of kind None is still recognised by its class, so `kindless` is tested as a
// sphere.
TEST_F(CollisionShapeTest, GeneralTestRunsTheReceiversTestForTheOthersKind) {
    struct Case {
        // Base-class pointers make the calls below choose the general overload, which does the
        // routing.
        VCollisionShape* self;
        VCollisionShape* other;
        std::string ran;
    };
    const std::vector<Case> cases = {
        {&box, &box, "box-box"},         {&box, &sphere, "box-sphere"},         {&box, &sector, "box-sector"},
        {&sphere, &box, "sphere-box"},   {&sector, &sphere, "sector-sphere"},   {&sphere, &sector, "sphere-sector"},
        {&box, &kindless, "box-sphere"}, {&sector, &kindless, "sector-sphere"},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_TRUE(c.self->Intersects(*c.other)) << c.ran;
        EXPECT_EQ(log, std::vector<std::string>{c.ran});
        log.clear();
        EXPECT_TRUE(c.self->IntersectsOutline(*c.other)) << c.ran;
        EXPECT_EQ(log, std::vector<std::string>{c.ran + " outline"}) << "the outline test routes the same way";
    }
    log.clear();
    // Without the cast, overload resolution would pick the sphere overload directly and skip the
    // routing. The shape says box but is no box, so the answer is false and nothing runs.
    EXPECT_FALSE(box.Intersects(static_cast<VCollisionShape&>(mislabelled))) << "kind and class disagree";
    EXPECT_FALSE(box.IntersectsOutline(static_cast<VCollisionShape&>(mislabelled)));
    EXPECT_TRUE(log.empty());
}

TEST_F(CollisionShapeTest, ASwitchedOffShapeOverlapsNothingOnEitherSide) {
    // Made locally because the fixture's shapes are already enabled.
    VCollisionBox fresh;
    EXPECT_FALSE(fresh.enable) << "a new shape starts switched off";
    EXPECT_TRUE(fresh.dirty);
    fresh.log = &log;
    EXPECT_FALSE(fresh.Intersects(static_cast<VCollisionShape&>(sphere)));
    EXPECT_FALSE(sphere.Intersects(static_cast<VCollisionShape&>(fresh)));
    EXPECT_FALSE(fresh.IntersectsOutline(static_cast<VCollisionShape&>(sphere)));
    EXPECT_FALSE(sphere.IntersectsOutline(static_cast<VCollisionShape&>(fresh)));
    EXPECT_TRUE(log.empty()) << "no geometry is looked at";
}

TEST_F(CollisionShapeTest, SyncFromHandleFollowsTheHandleOnlyWhenDirty) {
    box.SyncFromHandle();
    EXPECT_TRUE(box.dirty) << "no handle: nothing changes";

    LogicTransformLerp transform;
    transform.position = {1.5f, 0.0f, -2.0f};
    transform.forward = {1.0f, 0.0f, 0.0f};
    box.SetHandle(&transform);
    box.SyncFromHandle();
    EXPECT_FALSE(box.dirty);
    // World units become thousandths: 1.5 gives 1500 and -2.0 gives -2000.
    EXPECT_EQ(box.position, VInt3(1500, 0, -2000));
    EXPECT_EQ(box.facing, VInt3::right);

    // Moving the transform does not mark the shape dirty, so the next sync leaves the old
    // position.
    transform.position = {9.0f, 9.0f, 9.0f};
    box.SyncFromHandle();
    EXPECT_EQ(box.position, VInt3(1500, 0, -2000)) << "clean: the handle is not read again";
}

}  // namespace
}  // namespace quillfen
