// World passes headless: what they paint, where the main camera puts it on
// the screen, in which order it is drawn, and what is left out.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/Camera.h"
#include "engine/render/WorldPasses.h"
#include "engine/render/WorldProjection.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace quillfen::test {
namespace {

using namespace engine;

class WorldProjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetScreenSize(800, 600);
        Node* eye = scene.CreateRoot("Camera");
        eye->SetPosition({0, 10, -10});
        eye->LookAt({0, 0, 0});
        camera = eye->AddComponent<Camera>();
    }
    void TearDown() override {
        WorldPasses::Clear();
        scene.Clear();
    }
    HeadlessEngine engine;
    Scene scene{"World", 0};
    Camera* camera = nullptr;
};

TEST_F(WorldProjectionTest, QuadsLandWhereTheCameraSeesThemAndSortByLayerThenDepth) {
    WorldPainter painter;
    painter.GroundQuad({0, 0, 0}, {1, 1}, Color::Red());                         // centre of the view
    painter.GroundQuad({0, 0, 4}, {1, 1}, Color::Green());                       // farther away
    painter.Billboard({0, 0, -2}, {1, 2}, Color::White(), {}, {0.5f, 0.0f}, 1);  // on top of both
    painter.GroundQuad({0, 0, -30}, {1, 1}, Color::Black());                     // behind the camera: left out
    painter.GroundQuad({std::nanf(""), 0, 0}, {1, 1}, Color::Black());           // broken pose: never painted
    ASSERT_EQ(painter.Items().size(), 4u);

    const auto quads = WorldProjection::Project(*camera, painter.Items());
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color::Green());
    EXPECT_EQ(quads[1].color, Color::Red());
    EXPECT_EQ(quads[2].color, Color::White());
    Vector2 centre;
    for (const Vector2& c : quads[1].corners) centre += c * 0.25f;
    EXPECT_NEAR(centre.x, 400.0f, 0.5f);
    EXPECT_NEAR(centre.y, 300.0f, 0.5f);
    // The billboard stands upright on screen: its upper corners are above its lower ones.
    EXPECT_GT(quads[2].corners[1].y, quads[2].corners[0].y + 10.0f);
    EXPECT_NEAR(quads[2].corners[1].x, quads[2].corners[0].x, 0.01f);
}

TEST_F(WorldProjectionTest, PassesRunInOrderAndAThrowingPassIsLogged) {
    LogCapture logs;
    std::vector<int> order;
    WorldPasses::Add([&](WorldPainter&) { order.push_back(2); }, 5);
    const int removed = WorldPasses::Add([&](WorldPainter&) { order.push_back(99); });
    WorldPasses::Add([&](WorldPainter&) { throw std::runtime_error("broken view"); }, -1);
    WorldPasses::Add([&](WorldPainter& p) {
        order.push_back(1);
        p.GroundQuad({}, {1, 1}, Color::Red());
    });
    WorldPasses::Remove(removed);
    WorldPainter painter;
    WorldPasses::Run(painter);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(painter.Items().size(), 1u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "broken view"));
}

}  // namespace
}  // namespace quillfen::test
