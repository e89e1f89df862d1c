/*
 * Checks how the shape base picks a kind-specific overlap test and when it copies a placement from
 * its handle, with no geometry involved. Recording shapes answer true and write the pair that ran
 * into one log shared by the fixture, so a test reads the route from the log and a refusal from a
 * false result with an empty log. Shapes start switched off, so the fixture enables its own before
 * a test runs. The sync test swaps in a real logic transform and reads back the placement the
 * recording shape was given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/collision/VCollisionCylinderSector.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "battle/fx/collision/VCollisionSphere.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/LogicTransformLerp.h"
#include "core/SystemContainer.h"

namespace quillfen {
namespace {

// A shape of the battle whose kind-specific tests record which one ran on it, as
// "<self>-<other>" ("<self>-<other> outline" for the outline tests), and whose
// placement records what it was given, so the base's routing and sync are seen alone.
template <class Shape>
class Recording : public Shape {
public:
    using VCollisionShape::Intersects;
    using VCollisionShape::IntersectsOutline;
    explicit Recording(std::string self) : self_(std::move(self)) {}
    // The answer is true in each override, so a false from the general test can only mean that the
    // base refused before reaching one of them. Declaring these overrides would hide the base's
    // general overloads, which the using lines above bring back.
    bool Intersects(VCollisionBox& /*other*/) override { return Record("box"); }
    bool Intersects(VCollisionSphere& /*other*/) override { return Record("sphere"); }
    bool Intersects(VCollisionCylinderSector& /*other*/) override { return Record("sector"); }
    bool IntersectsOutline(VCollisionBox& /*other*/) override { return Record("box outline"); }
    bool IntersectsOutline(VCollisionSphere& /*other*/) override { return Record("sphere outline"); }
    bool IntersectsOutline(VCollisionCylinderSector& /*other*/) override { return Record("sector outline"); }
    // Clearing dirty is part of the placement's job. If it stayed set, the second sync in the
    // handle test would read the moved transform again.
    void UpdateTransform(VInt3 p, VInt3 f) override {
        position = p;
        facing = f;
        this->dirty = false;
    }
    VInt3 position{};
    VInt3 facing{};
    // Null until a test or the fixture sets it; Record then skips the logging but still answers
    // true.
    std::vector<std::string>* log = nullptr;

private:
    bool Record(const std::string& other) {
        if (log) log->push_back(self_ + "-" + other);
        return true;
    }
    std::string self_;
};

// A sphere that reports no kind: still tested as a sphere.
class KindlessSphere : public Recording<VCollisionSphere> {
public:
    KindlessSphere() : Recording("sphere") {}
    // With no kind given, the other shape is still handed to the sphere test: the box against this
    // one logs "box-sphere".
    ShapeKind GetShapeKind() const override { return ShapeKind::None; }
};
// A shape that claims a kind its class does not have.
class MislabelledSphere : public Recording<VCollisionSphere> {
public:
    MislabelledSphere() : Recording("sphere") {}
    // The kind says box while the object is a sphere, so a cast to the box class cannot succeed
    // and the general test has to answer false.
    ShapeKind GetShapeKind() const override { return ShapeKind::Box; }
};

class CollisionShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (VCollisionShape* s :
             std::initializer_list<VCollisionShape*>{&box, &sphere, &sector, &kindless, &mislabelled})
            s->enable = true;
        box.log = sphere.log = sector.log = kindless.log = mislabelled.log = &log;
    }
    std::vector<std::string> log;
    Recording<VCollisionBox> box{"box"};
    Recording<VCollisionSphere> sphere{"sphere"};
    Recording<VCollisionCylinderSector> sector{"sector"};
    KindlessSphere kindless;
    MislabelledSphere mislabelled;
};

// The pointers are of the base type, so each call enters the general overload. The receiver gives
// the first half of the label and the other shape's kind the second: a sphere asked about a box
// logs "sphere-box", not "box-sphere".
TEST_F(CollisionShapeTest, GeneralTestRunsTheReceiversTestForTheOthersKind) {
    struct Case {
        VCollisionShape* self;
        VCollisionShape* other;
        std::string ran;
    };
    const std::vector<Case> cases = {
        {&box, &box, "box-box"},         {&box, &sphere, "box-sphere"},         {&box, &sector, "box-sector"},
        {&sphere, &box, "sphere-box"},   {&sector, &sphere, "sector-sphere"},   {&sphere, &sector, "sphere-sector"},
        {&box, &kindless, "box-sphere"}, {&sector, &kindless, "sector-sphere"},
    };
    // The log is emptied before each call, so comparing it with a single entry also proves that
    // exactly one test ran.
    for (const Case& c : cases) {
        log.clear();
        EXPECT_TRUE(c.self->Intersects(*c.other)) << c.ran;
        EXPECT_EQ(log, std::vector<std::string>{c.ran});
        log.clear();
        EXPECT_TRUE(c.self->IntersectsOutline(*c.other)) << c.ran;
        EXPECT_EQ(log, std::vector<std::string>{c.ran + " outline"}) << "the outline test routes the same way";
    }
    log.clear();
    // The cast to the base is needed: without it the compiler would choose the sphere overload
    // directly, which answers true and bypasses the check of kind against class.
    EXPECT_FALSE(box.Intersects(static_cast<VCollisionShape&>(mislabelled))) << "kind and class disagree";
    EXPECT_FALSE(box.IntersectsOutline(static_cast<VCollisionShape&>(mislabelled)));
    EXPECT_TRUE(log.empty());
}

// Both orders are asked because either shape's switch alone must be enough to stop the test,
// whether it belongs to the receiver or to the argument.
TEST_F(CollisionShapeTest, ASwitchedOffShapeOverlapsNothingOnEitherSide) {
    Recording<VCollisionBox> fresh{"fresh"};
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

    // A battle with no systems, for the logic transform's clock.
    SystemContainer systems;
    BattleRuntime::Binding running{systems};
    engine::Node::Ptr node = engine::Node::Create("View");
    LogicTransformLerp transform{node->Handle()};
    transform.SetPosition({1.5f, 0.0f, -2.0f});
    transform.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));  // facing +x
    box.SetHandle(&transform);
    box.SyncFromHandle();
    EXPECT_FALSE(box.dirty);
    // Positions go from floats to integers in thousandths: 1.5 becomes 1500 and -2.0 becomes
    // -2000.
    EXPECT_EQ(box.position, VInt3(1500, 0, -2000));
    EXPECT_EQ(box.facing, VInt3::right);

    // Moving the transform does not mark the box dirty, so the sync keeps the earlier placement.
    transform.SetPosition({9.0f, 9.0f, 9.0f});
    box.SyncFromHandle();
    EXPECT_EQ(box.position, VInt3(1500, 0, -2000)) << "clean: the handle is not read again";
    // The box belongs to the fixture and outlives the local transform, so the pointer is taken
    // back before the transform is destroyed.
    box.SetHandle(nullptr);
}

}  // namespace
}  // namespace quillfen
