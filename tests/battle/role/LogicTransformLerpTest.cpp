/*
 * Checks a transform that keeps a logic pose, set in logic steps, apart from the pose drawn on a
 * scene node. The tests move the clock by hand: they set a logic frame number, change the pose,
 * then ask for a drawn frame with a blend factor and read the node. Interpolation applies only to
 * a pose set in the current logic frame, so the frame number has to be set before the pose. The
 * last test leaves the clock alone and follows the scene queries through the owner's node.
 */
#include <gtest/gtest.h>

#include "assets/Poolable.h"
#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/LogicTransformLerp.h"
#include "core/SystemContainer.h"

namespace quillfen {
namespace {

class LogicTransformLerpTest : public ::testing::Test {
protected:
    // Draws one frame: puts the logic frame and the blend factor on the clock, then has the
    // transform write its blended pose to the node.
    void Frame(int logicFrame, float t) {
        running.logicFrameCount = logicFrame;
        running.renderUpdateInterpolation = t;
        transform.Interpolate();
    }
    // A battle with no systems, whose clock the test moves.
    SystemContainer systems;
    // Members are built in the order they are declared: the binding needs the systems above it,
    // and the transform needs the handle of the node.
    BattleRuntime::Binding running{systems};
    engine::Node::Ptr node = engine::Node::Create("View");
    LogicTransformLerp transform{node->Handle()};
};

TEST_F(LogicTransformLerpTest, BothRotationsStartAtIdentity) {
    EXPECT_EQ(transform.GetRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(transform.GetPreviousRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(transform.GetPositionFrame(), 0);
    Frame(0, 0.5f);
    EXPECT_EQ(node->Rotation(), engine::Quaternion::Identity());
}

struct FactorCase {
    float t;
    float x;
};

TEST_F(LogicTransformLerpTest, PositionIsDrawnBetweenTheLastTwoPosesOfTheStep) {
    // The drawn place is 2 + 4 * t with t held between 0 and 1: 0.25 gives 3, while 1.7 stops at 6
    // and -0.5 at 2.
    const FactorCase cases[] = {{0.0f, 2.0f}, {0.25f, 3.0f}, {1.0f, 6.0f}, {1.7f, 6.0f}, {-0.5f, 2.0f}};
    running.logicFrameCount = 7;
    // Both calls fall into step 7, and the blend starts from the first of them. The earlier pose
    // is therefore the one before the latest call, not the one at the start of the step.
    transform.SetPosition({2.0f, 0.0f, 0.0f});
    transform.SetPosition({6.0f, 0.0f, 0.0f});
    for (const FactorCase& c : cases) {
        Frame(7, c.t);
        EXPECT_FLOAT_EQ(node->Position().x, c.x) << c.t;
    }
    // A later step that does not move it leaves the last drawn place.
    Frame(7, 0.5f);
    // The pose was set in step 7, so step 8 draws nothing new and x stays at 2 + 4 * 0.5 = 4.
    // Blending on with 0.9 would give 5.6.
    Frame(8, 0.9f);
    EXPECT_FLOAT_EQ(node->Position().x, 4.0f);
}

TEST_F(LogicTransformLerpTest, RotationBlendsByNormalisedLinearInterpolation) {
    const engine::Quaternion quarter = engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up());
    running.logicFrameCount = 3;
    transform.SetRotation(quarter);
    Frame(3, 0.5f);
    const engine::Quaternion half = node->Rotation();
    // Half way from identity (0, 0, 0, 1) to the quarter turn, component by component; dividing by
    // the length makes it a unit quaternion again.
    const float x = 0.5f * quarter.x, y = 0.5f * quarter.y, z = 0.5f * quarter.z, w = 0.5f + 0.5f * quarter.w;
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    EXPECT_FLOAT_EQ(half.y, y / length);
    EXPECT_FLOAT_EQ(half.w, w / length);
    // GetForward follows the logic rotation, which has turned the full 90 degrees to +x. The drawn
    // half turn would give about 0.71.
    EXPECT_NEAR(transform.GetForward().x, 1.0f, 1e-6f);
}

TEST_F(LogicTransformLerpTest, SnapShowsTheLogicPoseAndStopsInterpolating) {
    running.logicFrameCount = 4;
    transform.SetPosition({1.0f, 0.0f, 1.0f});
    transform.SetPosition({3.0f, 0.0f, 1.0f});
    transform.SnapToLogic();
    EXPECT_EQ(node->Position(), (engine::Vector3{3.0f, 0.0f, 1.0f}));
    // No logic frame has the number -1, so the next Interpolate leaves the node alone. Without
    // this, the factor of 0 below would pull it back to x = 1.
    EXPECT_EQ(transform.GetPositionFrame(), -1);
    Frame(4, 0.0f);
    EXPECT_EQ(node->Position(), (engine::Vector3{3.0f, 0.0f, 1.0f}));
}

TEST_F(LogicTransformLerpTest, TurnTowardFacesTheOtherAndIdentityWhenTogether) {
    engine::Node::Ptr otherNode = engine::Node::Create("Other");
    LogicTransformLerp other(otherNode->Handle());
    other.SetPosition({0.0f, 0.0f, -5.0f});
    transform.TurnToward(other);
    EXPECT_NEAR(transform.GetForward().z, -1.0f, 1e-6f);
    // Both now stand on the same spot, so there is no direction to face. The rotation goes back to
    // identity and does not keep the turn from before.
    other.SetPosition({0.0f, 0.0f, 0.0f});
    transform.TurnToward(other);
    EXPECT_EQ(transform.GetRotation(), engine::Quaternion::Identity());
    // The second argument does not delay the move: the position is the goal as soon as the call
    // returns.
    transform.MoveTo({1.0f, 2.0f, 3.0f}, 99.0f);
    EXPECT_EQ(transform.GetPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST_F(LogicTransformLerpTest, SceneOperationsReachTheOwnersNodeAndItsComponents) {
    EXPECT_EQ(&transform.GetLogicTransform(), &transform);
    EXPECT_EQ(transform.GetParent(), nullptr);
    engine::Node::Ptr units = engine::Node::Create("Units");
    transform.SetParent(units.get());
    EXPECT_EQ(transform.GetParent(), units.get());

    engine::Node* model = node->CreateChild("Model");
    engine::Node* hidden = node->CreateChild("Hidden");
    EXPECT_EQ(transform.GetChild(0), model);
    EXPECT_EQ(transform.GetChild(1), hidden);
    // An index past the last child or below 0 gives null and does not raise.
    EXPECT_EQ(transform.GetChild(2), nullptr);
    EXPECT_EQ(transform.GetChild(-1), nullptr);

    EXPECT_EQ(transform.GetRootComponent<Poolable>(), nullptr);
    Poolable* pooled = node->AddComponent<Poolable>();
    EXPECT_EQ(transform.GetRootComponent<Poolable>(), pooled);

    // The inactive child gets its component first, while no other object has one, so a search that
    // ignored the active state would find it here.
    hidden->SetActive(false);
    hidden->AddComponent<SCollisionComponent>();
    EXPECT_EQ(transform.GetViewComponent<SCollisionComponent>(), nullptr) << "only active objects count";
    SCollisionComponent* body = model->CreateChild("Body")->AddComponent<SCollisionComponent>();
    EXPECT_EQ(transform.GetViewComponent<SCollisionComponent>(), body) << "found below the owner's node";
    EXPECT_EQ(transform.GetRootComponent<SCollisionComponent>(), nullptr) << "the root looks at its own node only";
    SCollisionComponent* own = node->AddComponent<SCollisionComponent>();
    EXPECT_EQ(transform.GetViewComponent<SCollisionComponent>(), own) << "the owner's node comes first";

    // With an empty handle there is no node to ask, and the queries have to answer null without
    // reaching through it.
    LogicTransformLerp ownerless{engine::NodeHandle{}};
    EXPECT_EQ(ownerless.GetParent(), nullptr);
    EXPECT_EQ(ownerless.GetChild(0), nullptr);
    EXPECT_EQ(ownerless.GetRootComponent<Poolable>(), nullptr);
    EXPECT_EQ(ownerless.GetViewComponent<SCollisionComponent>(), nullptr);
}

}  // namespace
}  // namespace quillfen
