/*
 * Feeds forces and time steps in milliseconds to the steering and checks the velocity it keeps and
 * the position and rotation it writes to its body. Each step adds the limited force to the kept
 * velocity, cuts the sum to the top speed and moves the body by velocity times seconds. Results
 * therefore depend on the steps taken before, and several tests first run up to speed.
 */
#include <gtest/gtest.h>

#include "battle/pathing/Steering.h"
#include "engine/math/Quaternion.h"

namespace quillfen {
namespace {

class RecordingBody final : public ISteeringBody {
public:
    engine::Vector3 GetLogicPosition() const override { return position; }
    void SetLogicPosition(engine::Vector3 p) override { position = p; }
    void SetLogicRotation(engine::Quaternion r) override {
        rotation = r;
        ++turns;
    }
    engine::Vector3 position{};
    engine::Quaternion rotation = engine::Quaternion::Identity();
    // Counts the writes, so a turn to the rotation already held is noticed as well.
    int turns = 0;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class SteeringTest : public ::testing::Test {
protected:
    // Must stay above steering, which is built from it and moves it; members are constructed in
    // declaration order.
    RecordingBody body;
    Steering steering{body};
};

TEST_F(SteeringTest, AcceleratesFromRestToTopSpeedInTwoSteps) {
    steering.Seek({1, 0, 0}, 33);
    ExpectNear(steering.GetVelocity(), {1, 0, 0});
    ExpectNear(body.position, {0.033f, 0, 0});
    steering.Seek({1, 0, 0}, 33);
    ExpectNear(steering.GetVelocity(), {2, 0, 0});
    // The second step moves at the new speed: 0.033 + 2 * 0.033 = 0.099.
    ExpectNear(body.position, {0.099f, 0, 0});
    steering.Seek({1, 0, 0}, 33);
    ExpectNear(steering.GetVelocity(), {2, 0, 0});
    ExpectNear(body.rotation * engine::Vector3::Forward(), {1, 0, 0});
}

TEST_F(SteeringTest, NewDirectionBendsTheVelocityAtTopSpeed) {
    steering.Seek({1, 0, 0}, 33);
    steering.Seek({1, 0, 0}, 33);
    // The sum (2, 0, 1) has length 2.236 and is scaled back to 2, giving 1.789 along x and 0.894
    // along z.
    steering.Seek({0, 0, 1}, 33);
    const engine::Vector3 v = steering.GetVelocity();
    EXPECT_NEAR(v.x, 1.7888544f, 1e-5f);
    EXPECT_NEAR(v.z, 0.8944272f, 1e-5f);
    EXPECT_NEAR(v.Magnitude(), 2.0f, 1e-5f);
    ExpectNear(body.rotation * engine::Vector3::Forward(), v.Normalized());
}

TEST_F(SteeringTest, ZeroForceCoasts) {
    steering.Seek({1, 0, 0}, 33);
    const engine::Vector3 before = body.position;
    steering.Seek({}, 33);
    ExpectNear(steering.GetVelocity(), {1, 0, 0});
    ExpectNear(body.position - before, {0.033f, 0, 0});
}

TEST_F(SteeringTest, HugeForceIsCutToTheForceLimit) {
    // Raised well above the expected 303, so that the force limit and not the top speed decides
    // the result.
    steering.maxSpeed = 1000.0f;
    steering.Seek({1000, 0, 0}, 33);
    // 10 per second over a 33 ms step.
    EXPECT_NEAR(steering.GetVelocity().x, 10.0f / 0.033f, 1e-2f);
}

TEST_F(SteeringTest, LoweredTopSpeedCutsTheVelocityAtOnce) {
    steering.Seek({1, 0, 0}, 33);
    steering.Seek({1, 0, 0}, 33);
    steering.maxSpeed = 0.5f;
    // Even without a force the kept velocity goes through the speed cut, here from 2 to 0.5 in one
    // step.
    steering.Seek({}, 33);
    ExpectNear(steering.GetVelocity(), {0.5f, 0, 0});
}

TEST_F(SteeringTest, StoppedOrSpeedlessRoleNeitherMovesNorTurns) {
    steering.Seek({1, 0, 0}, 33);
    steering.Stop();
    const engine::Vector3 at = body.position;
    const int turns = body.turns;
    steering.Seek({}, 33);
    ExpectNear(body.position, at);
    EXPECT_EQ(body.turns, turns);

    steering.maxSpeed = 0.0f;
    steering.Seek({0, 0, 1}, 33);
    ExpectNear(steering.GetVelocity(), {});
    ExpectNear(body.position, at);
    EXPECT_EQ(body.turns, turns);
}

}  // namespace
}  // namespace quillfen
