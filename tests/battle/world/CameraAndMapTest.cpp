/*
 * Checks where the camera rig is placed for a screen shape, how its follow step closes in on a
 * target, and in what order a map hands out enemy anchors. Components sit on bare nodes and their
 * methods are called by hand, so no frame loop runs. State carries over between calls, so most
 * expectations depend on the steps before them.
 */
#include <gtest/gtest.h>

#include "battle/world/CameraCtr.h"
#include "battle/world/CameraRoot.h"
#include "battle/world/MapCtr.h"
#include "engine/time/Time.h"
#include "support/HeadlessEngine.h"

namespace quillfen {
namespace {

void ExpectAt(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(CameraRoot, ChoosesThePointByTheScreenAspect) {
    struct Case {
        int width, height;
        engine::Vector3 expected;
    };
    // 1500x1000 (1.5) is wide and 1024x768 (about 1.33) is narrow, so the switch lies between
    // them. A zero height must give the wide point.
    for (const Case& c : {Case{1920, 1080, CameraRoot::WidePoint}, Case{1500, 1000, CameraRoot::WidePoint},
                          Case{1024, 768, CameraRoot::NarrowPoint}, Case{800, 0, CameraRoot::WidePoint},
                          Case{0, 0, CameraRoot::WidePoint}}) {
        // Names the failing size, since a failure inside ExpectAt reports that helper's lines.
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ExpectAt(CameraRoot::PointFor(c.width, c.height), c.expected);
    }
}

TEST(CameraRoot, PlacesItselfEachTimeItIsEnabled) {
    test::HeadlessEngine engine;
    engine.SetScreenSize(1024, 768);
    auto node = engine::Node::Create("CameraRoot");
    node->AddComponent<CameraRoot>()->OnEnable();
    ExpectAt(node->Position(), CameraRoot::NarrowPoint);
    engine.SetScreenSize(2400, 1080);
    node->GetComponent<CameraRoot>()->OnEnable();
    ExpectAt(node->Position(), CameraRoot::WidePoint);
}

TEST(CameraCtr, CoversAFixedFractionPerFrameAndJumpsWhenItIsOneOrMore) {
    auto rig = engine::Node::Create("Rig");
    auto target = engine::Node::Create("Target");
    target->SetPosition({10, 0, 0});
    auto* ctr = rig->AddComponent<CameraCtr>();
    ctr->Init({0, 0, 0});
    ctr->FollowStep();
    ExpectAt(rig->Position(), {0, 0, 0});  // no node followed

    ctr->Node = engine::NodeHandle(target);
    // Dividing by the fixed step makes the fraction per call 0.5 whatever the step length: 0 to 5,
    // then 7.5.
    ctr->FollowLerp = 0.5f / engine::Time::FixedDeltaTime();
    ctr->FollowStep();
    EXPECT_NEAR(rig->Position().x, 5.0f, 1e-4f);
    ctr->FollowStep();
    EXPECT_NEAR(rig->Position().x, 7.5f, 1e-4f);
    // Unclamped, a fraction of 3 would carry the rig from 7.5 to 15, past the target at 10.
    ctr->FollowLerp = 3.0f / engine::Time::FixedDeltaTime();
    ctr->FollowStep();
    ExpectAt(rig->Position(), {10, 0, 0});
}

TEST(MapCtr, HandsOutTheEnemyAnchorsLastToFirstInACycle) {
    auto map = engine::Node::Create("Map");
    auto* ctr = map->AddComponent<MapCtr>();
    std::vector<engine::Node*> anchors;
    for (int i = 0; i < 3; ++i) {
        engine::Node* anchor = map->CreateChild("Born" + std::to_string(i));
        anchors.push_back(anchor);
        ctr->EnemyBorns.emplace_back(anchor->shared_from_this());
    }
    // Without Init the first request gives anchor 0, then the cycle goes on from the last.
    EXPECT_EQ(ctr->GetEnemyBornPoint(), anchors[0]);
    EXPECT_EQ(ctr->GetEnemyBornPoint(), anchors[2]);
    // Anchor 1 would be next; Init restarts the cycle at the last anchor.
    ctr->Init();
    std::vector<engine::Node*> order;
    for (int i = 0; i < 6; ++i) order.push_back(ctr->GetEnemyBornPoint());
    EXPECT_EQ(order,
              (std::vector<engine::Node*>{anchors[2], anchors[1], anchors[0], anchors[2], anchors[1], anchors[0]}));

    ctr->EnemyBorns.resize(1);
    ctr->Init();
    EXPECT_EQ(ctr->GetEnemyBornPoint(), anchors[0]);
    EXPECT_EQ(ctr->GetEnemyBornPoint(), anchors[0]);
}

}  // namespace
}  // namespace quillfen
