// The developers' test scene components on free objects: the drag test's log
// lines and its object following the pointer, the steering of the navigation
// test (rest near the target, forward whatever it faces, the rate's growth),
// the model test's reflection on each press of M and the constant world-space
// movement of the pull test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/PointerEventData.h"
#include "support/LogCapture.h"
#include "support/ScopedDevicePlatform.h"
#include "ui/debug/DebugPrefabTypes.h"
#include "ui/debug/DeveloperTestScripts.h"

namespace quillfen::test {
namespace {

// Absolute tolerance on the length of the difference vector, so an error on one axis counts as
// much as one spread over all three.
bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-4f) {
    return (a - b).Magnitude() < eps;
}

// The callbacks are called directly with one reused event object, so the test controls their
// order; only the 2D contact lines come from the engine's simulation step.
TEST(DragTest, EachCallbackLogsItsLineWithTheObjectsNameAndADragFollowsThePointer) {
    LogCapture logs;
    engine::Node::Ptr node = engine::Node::Create("Card");
    auto* drag = node->AddComponent<DragTest>();
    engine::PointerEventData data;
    drag->OnPointerEnter(data);
    drag->OnBeginDrag(data);
    data.position = {100.0f, 40.0f};
    drag->OnDrag(data);
    // A second position shows that the object takes the pointer's place and does not add it up: a
    // sum would end at (230, 95).
    data.position = {130.0f, 55.0f};
    drag->OnDrag(data);
    drag->OnEndDrag(data);
    EXPECT_TRUE(Near(node->Position(), {130.0f, 55.0f, 0.0f}));

    // Dragged onto a trigger zone, held there, then taken off it: the engine's 2D contacts.
    node->AddComponent<engine::BoxCollider2D>(engine::Vector2{10.0f, 10.0f});
    engine::Node::Ptr wall = engine::Node::Create("Wall");
    wall->SetPosition({300.0f, 200.0f, 0.0f});
    wall->AddComponent<engine::BoxCollider2D>(engine::Vector2{40.0f, 40.0f}, engine::Vector2{}, true);
    // The card still spans x 125 to 135 and the zone starts at 280, so this step must log no
    // contact.
    engine::Physics2D::Simulate();
    drag->OnBeginDrag(data);
    data.position = {290.0f, 210.0f};
    drag->OnDrag(data);
    // Contacts are noticed only in a simulation step: the first after the move logs the entry, the
    // second the stay. Both come before OnEndDrag, which fixes their place in the expected list.
    engine::Physics2D::Simulate();
    engine::Physics2D::Simulate();
    drag->OnEndDrag(data);
    node->SetPosition({0.0f, 0.0f, 0.0f});
    // This step logs the exit while the wall still exists, so the line comes from the card's move
    // and not from the wall's destruction.
    engine::Physics2D::Simulate();
    wall->DestroyImmediate();
    std::vector<std::string> lines;
    // The comparison below is exact, so records of other channels or levels must be left out
    // first.
    for (const auto& record : logs.Records()) {
        if (record.channel == DragTest::kChannel && record.level == engine::LogLevel::Info) {
            lines.push_back(record.message);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"鼠标进入Card", "开始拖动Card", "正在拖动Card", "正在拖动Card",
                                               "拖动结束Card", "开始拖动Card", "正在拖动Card", "进来了2dCard",
                                               "一直在碰撞2dCard", "拖动结束Card", "出去了2dCard"}));
    node->DestroyImmediate();
}

TEST(DragTest, ATestSceneTemplateGivesItsObjectA2DColliderThatHearsATriggerZone) {
    // The template names its components by type string, so the types are registered before it is
    // parsed and instantiated.
    DebugPrefabTypes::Register();
    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Scene", "children": [
        {"name": "Card", "components": [{"type": "DragTest"},
            {"type": "BoxCollider2D", "properties": {"size": [10, 10]}}]},
        {"name": "Zone", "position": [4, 0, 0], "components": [
            {"type": "BoxCollider2D", "properties": {"size": [20, 20], "offset": [2, 0], "isTrigger": true}}]}]}})",
                                              "Prefab/Test/DragScene");
    ASSERT_TRUE(prefab.has_value());
    engine::Node::Ptr scene = prefab->Instantiate();
    ASSERT_NE(scene, nullptr);
    const auto* zone = scene->FindChild("Zone")->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_EQ(zone->Size().x, 20.0f);
    EXPECT_EQ(zone->Offset().x, 2.0f);
    LogCapture logs;
    // The card spans x -5 to 5 and the zone, centred at 4 + 2 = 6, spans -4 to 16, so they overlap
    // from the start and one step logs the entry.
    engine::Physics2D::Simulate();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "进来了2dCard"));
    scene->DestroyImmediate();
}

class NavTestTest : public ::testing::Test {
protected:
    engine::Node::Ptr self = engine::Node::Create("Seeker");
    engine::Node::Ptr goal = engine::Node::Create("Goal");
    // Members initialise in declaration order, so self must stay above nav. The pointer is valid
    // only while that node lives.
    NavTest* nav = self->AddComponent<NavTest>();
};

TEST_F(NavTestTest, WithinOneUnitItRestsAndResumesWhenTheTargetMovesAway) {
    nav->target = goal->Handle();
    nav->speed = 2.0f;
    nav->rotaSpeed = 1.0f;
    nav->rotaPow = 3.0f;
    // The distance is sqrt(0.25 + 0.25), about 0.71, so it is inside the rest range: position,
    // rotation and rate must all stay as they were.
    goal->SetPosition({0.5f, 0.0f, 0.5f});
    nav->Update(0.1f);
    EXPECT_TRUE(Near(self->Position(), {}));
    EXPECT_EQ(self->Rotation(), engine::Quaternion::Identity());
    EXPECT_FLOAT_EQ(nav->rotaSpeed, 1.0f);
    goal->SetPosition({0.0f, 0.0f, 10.0f});
    // Outside the range one update moves 2 * 0.1 = 0.2 and raises the rate by 3 * 0.1, from 1 to
    // 1.3.
    nav->Update(0.1f);
    EXPECT_TRUE(Near(self->Position(), {0.0f, 0.0f, 0.2f}));
    EXPECT_FLOAT_EQ(nav->rotaSpeed, 1.3f);
    // No target: nothing at all.
    nav->target = {};
    nav->Update(0.1f);
    EXPECT_TRUE(Near(self->Position(), {0.0f, 0.0f, 0.2f}));
}

TEST_F(NavTestTest, ItMovesForwardWhileFacingAwayAndTurnsOnlyByTheInterpolation) {
    nav->target = goal->Handle();
    nav->speed = 1.0f;
    nav->rotaSpeed = 2.0f;
    goal->SetPosition({0.0f, 0.0f, -10.0f});  // behind it
    // The move is 1 * 0.25 = 0.25 straight along +z although the object also turns in this update,
    // so the step must use the facing from before the turn.
    nav->Update(0.25f);
    // Half a unit along its own forward (+z), away from the target...
    EXPECT_TRUE(Near(self->Position(), {0.0f, 0.0f, 0.25f}));
    // ...and turned half-way in the quaternion sense, normalised.
    const float turned = engine::Quaternion::Angle(engine::Quaternion::Identity(), self->Rotation());
    EXPECT_GT(turned, 10.0f);
    EXPECT_LT(turned, 180.0f);
    const engine::Quaternion q = self->Rotation();
    // An even mix of identity (w = 1) and a half turn (y = 1) has a squared length of 0.25 + 0.25
    // = 0.5, so this fails if the result is not normalised.
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f);
}

TEST_F(NavTestTest, TheRateGrowsUntilItFirstPassesFifteen) {
    nav->target = goal->Handle();
    // Far enough to stay out of the rest range, where the rate would not grow.
    goal->SetPosition({0.0f, 0.0f, 100.0f});
    struct Case {
        float start, pow, after;
    };
    // 14.5 + 1 = 15.5 (grown once past 15, then kept); above 15 kept; a growth of 0 never changes it.
    for (const Case c : {Case{14.5f, 10.0f, 15.5f}, Case{16.0f, 10.0f, 16.0f}, Case{3.0f, 0.0f, 3.0f}}) {
        nav->rotaSpeed = c.start;
        nav->rotaPow = c.pow;
        // Five updates tell one growth from many: without the stop, 14.5 would reach 19.5 and 16
        // would reach 21.
        for (int i = 0; i < 5; ++i) nav->Update(0.1f);
        EXPECT_FLOAT_EQ(nav->rotaSpeed, c.after) << c.start;
    }
}

TEST(TestModle, EachPressOfMReflectsTheVectorOnTheUpAxis) {
    bool held = false;
    // The simulated device follows held, which is declared first so that it outlives the device.
    ScopedDevicePlatform device(UIManager::Current(), ScopedDevicePlatform::Holding(DeviceKey::M, held));
    engine::Node::Ptr node = engine::Node::Create("Model");
    auto* model = node->AddComponent<TestModle>();
    model->test1 = {1.0f, 2.0f, 3.0f};
    const auto frame = [&](bool down) {
        // The key state must change before Update, which looks at it in the same frame.
        held = down;
        model->Update(0.016f);
    };
    frame(true);
    EXPECT_TRUE(Near(model->test1, {1.0f, -2.0f, 3.0f}));
    frame(true);  // still held: no new press
    EXPECT_TRUE(Near(model->test1, {1.0f, -2.0f, 3.0f}));
    // A frame with the key up is needed before the next press counts. Reflecting twice then
    // restores the first vector.
    frame(false);
    frame(true);
    EXPECT_TRUE(Near(model->test1, {1.0f, 2.0f, 3.0f}));
    // With y = 0 the vector lies in the mirror plane, so a real press leaves it unchanged.
    model->test1 = {4.0f, 0.0f, 5.0f};
    frame(false);
    frame(true);
    EXPECT_TRUE(Near(model->test1, {4.0f, 0.0f, 5.0f}));
}

TEST(TestMovePull, ARotatedObjectStillMovesAlongTheWorldAxes) {
    engine::Node::Ptr node = engine::Node::Create("Mover");
    // The turn points the object's own +z along the world's x axis, so movement in local space
    // would end on x and not at z = 2 * 0.5 = 1.
    node->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto* mover = node->AddComponent<TestMovePull>();
    mover->direct = {0.0f, 0.0f, 2.0f};
    mover->Update(0.5f);
    EXPECT_TRUE(Near(node->Position(), {0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace quillfen::test
