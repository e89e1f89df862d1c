/*
 * Checks the camera's conversions between screen and world, ray casts against box colliders, and
 * the raycaster that passes collider hits on to the EventSystem. The fixture sets an 800 by 600
 * screen and loads an empty scene, and the expected screen points and aspect follow from that
 * size. A test places a camera or boxes, forms a ray by hand or from a screen point, and compares
 * the hit with the node it aimed at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/runtime/Engine.h"
#include "support/HeadlessEngine.h"

namespace quillfen::engine {
namespace {

// Compares each component within a tolerance, since rotations leave small rounding errors: the
// cosine of 90 degrees in float is not exactly 0.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Subtracts from v its part along the ray; the length of what remains is the distance. This needs
// a direction of length 1. From the origin along +z, the point (3, 4, 10) has a dot product of 10,
// leaves (3, 4, 0) and gives 5. Points behind the origin are measured against the extended line.
float DistanceToRay(const Ray& ray, Vector3 p) {
    const Vector3 v = p - ray.origin;
    return (v - ray.direction * Vector3::Dot(v, ray.direction)).Magnitude();
}

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        engine.SetScreenSize(800, 600);
        engine.Scenes().Register("Board", 0, [](Scene&) {});
        engine.Scenes().LoadScene("Board");
    }
    Scene& scene() { return *engine.Scenes().ActiveScene(); }
    // The component belongs to its node, so the returned pointer must not be used once that node
    // is destroyed.
    Camera* MakeCamera(Vector3 position, Vector3 euler, bool orthographic) {
        Node* node = scene().CreateRoot("Camera");
        node->SetTag("MainCamera");
        node->SetPosition(position);
        node->SetEulerAngles(euler);
        auto* camera = node->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
    test::HeadlessEngine engine;
};

TEST_F(PhysicsTest, CameraTakesTheScreenSizeFromTheEngine) {
    Camera* camera = MakeCamera({}, {}, false);
    EXPECT_EQ(Camera::Main(), camera);
    Camera* other = MakeCamera({}, {}, false);
    // Main() passes over a disabled camera, so the second one takes its place. With that one
    // destroyed and the first still disabled, there is none.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    other->GetNode().DestroyImmediate();
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FLOAT_EQ(camera->Aspect(), 800.0f / 600.0f);
    // A height of 0 would make the aspect a division by zero; it falls back to 1 instead.
    engine.SetScreenSize(1000, 0);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

TEST_F(PhysicsTest, ScreenCentreRayRunsAlongTheViewFromTheNearPlane) {
    Camera* perspective = MakeCamera({1, 2, 3}, {0, 90, 0}, false);  // looks along +x
    const Ray ray = perspective->ScreenPointToRay({400, 300, 0});
    ExpectNear(ray.direction, {1, 0, 0});
    // The ray starts on the near plane, 0.3 ahead of the camera: 1 + 0.3 = 1.3.
    ExpectNear(ray.origin, {1.3f, 2, 3});
    const Vector3 screen = perspective->WorldToScreenPoint({11, 2, 3});
    // The z of a screen point is the depth along the view, here 11 - 1 = 10.
    ExpectNear(screen, {400, 300, 10});
    // Above the centre on screen is above in the world (y up on screen).
    EXPECT_GT(perspective->WorldToScreenPoint({11, 3, 3}).y, 300.0f);

    Camera* ortho = MakeCamera({}, {}, true);
    ortho->SetOrthographicSize(5.0f);
    const Ray corner = ortho->ViewportPointToRay({0, 0, 0});
    ExpectNear(corner.direction, {0, 0, 1});
    // The orthographic size is half the view's height, so the lower left corner lies 5 down and 5
    // * 800 / 600, about 6.67, to the left. The product is taken first, in float; 800 / 600 on its
    // own would be the integer 1.
    ExpectNear(corner.origin, {-5.0f * 800 / 600, -5.0f, 0.3f});
}

TEST_F(PhysicsTest, WorldToScreenAndBackPassThroughThePoint) {
    for (const bool orthographic : {false, true}) {
        Camera* camera = MakeCamera({6.6f, 10.55f, 5.42f}, {60, 180, 0}, orthographic);
        for (const Vector3 p : {Vector3{6, 0, 0}, Vector3{2, 0, -3}, Vector3{9, 1, 2}}) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            EXPECT_GT(screen.z, 0.0f);
            // The ray is compared with the point and not with a second point, because a screen
            // position fixes a line into the scene.
            EXPECT_LT(DistanceToRay(camera->ScreenPointToRay(screen), p), 1e-3f) << orthographic;
        }
        camera->GetNode().DestroyImmediate();
    }
}

TEST_F(PhysicsTest, RaycastAllOrdersHitsByDistanceAndSkipsInactiveColliders) {
    // Made far to near, so the order cannot come from creation.
    std::vector<Node*> boxes;
    for (const float z : {15.0f, 5.0f, 10.0f, 20.0f, 25.0f}) {
        Node* node = scene().CreateRoot("Box" + std::to_string(static_cast<int>(z)));
        node->SetPosition({0, 0, z});
        node->AddComponent<BoxCollider>();
        boxes.push_back(node);
    }
    // Boxes 3 and 4 (z 20 and 25) also lie on the ray; one is left out through its node, the other
    // through its collider.
    boxes[3]->SetActive(false);
    boxes[4]->GetComponent<BoxCollider>()->SetEnabled(false);
    const Ray ray({0, 0, 0}, {0, 0, 1});

    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->Name(), "Box5");
    EXPECT_EQ(hits[1].node->Name(), "Box10");
    EXPECT_EQ(hits[2].node->Name(), "Box15");
    // The default box is 1 deep, so the face towards the ray is at 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    ExpectNear(hits[0].point, {0, 0, 4.5f});
    ExpectNear(hits[0].normal, {0, 0, -1});

    const auto nearest = Physics::Raycast(ray);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider, boxes[1]->GetComponent<BoxCollider>());
    // Within 9, only Box5 is reached; the near face of Box10 is at 9.5.
    EXPECT_EQ(Physics::RaycastAll(ray, 9.0f).size(), 1u);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, 0, 1})));
}

TEST_F(PhysicsTest, ColliderFollowsTheNodesRotationAndScale) {
    Node* parent = scene().CreateRoot("Parent");
    parent->SetLocalScale({2, 2, 2});
    Node* node = parent->CreateChild("Cell");
    // This is a world position, so the parent's scale of 2 does not push the cell out to z 20.
    node->SetPosition({0, 0, 10});
    node->SetEulerAngles({0, 45, 0});
    node->AddComponent<BoxCollider>(Vector3{1, 1, 1});
    // The box is 2 wide after scaling, turned 45 degrees: its nearest edge is sqrt(2) before its centre.
    const auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    // A square of side 2 has a half diagonal of sqrt(2), so the hit comes at about 8.586.
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1}))) << "a ray from inside hits nothing";
}

TEST_F(PhysicsTest, APointerOverACellOfTheBoardHitsThatCell) {
    Camera* camera = MakeCamera({6.6f, 10.55f, 5.42f}, {60, 180, 0}, false);
    Node* board = scene().CreateRoot("Board");
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            Node* cell = board->CreateChild("Cell" + std::to_string(row * 6 + col));
            // Cells are 1.2 apart and 1.1 wide, which leaves a gap of 0.1, so neighbours never
            // overlap. Cell 7 is row 1, column 1, at x 4.2 and z -2.8.
            cell->SetPosition({static_cast<float>(col) * 1.2f + 3.0f, 0, static_cast<float>(row) * 1.2f - 4.0f});
            cell->AddComponent<BoxCollider>(Vector3{1.1f, 0.1f, 1.1f});
        }
    }
    for (const int index : {0, 7, 29}) {
        Node* cell = board->FindChild("Cell" + std::to_string(index));
        const Vector3 screen = camera->WorldToScreenPoint(cell->Position());
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(screen));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node, cell);
    }
}

}  // namespace
}  // namespace quillfen::engine

namespace quillfen::engine {
namespace {

TEST_F(PhysicsTest, PhysicsRaycasterHandsTheEventSystemColliderHitsNearestFirst) {
    Camera* camera = MakeCamera({0, 0, -10}, {}, false);
    auto* raycaster = camera->GetNode().AddComponent<PhysicsRaycaster>();
    Node* eventNode = scene().CreateRoot("EventSystem");
    auto* events = eventNode->AddComponent<EventSystem>();
    // Made far first, so the expected order cannot come from creation. std::pair{...} turns the
    // names into const char*, which gives both entries the same type, as the loop's initializer
    // list requires.
    for (const auto& [name, z] : {std::pair{"FarCell", 5.0f}, std::pair{"NearRole", 0.0f}}) {
        Node* node = scene().CreateRoot(name);
        node->SetPosition({0, 0, z});
        node->AddComponent<BoxCollider>();
    }
    // Well off the ray through the middle of the screen, so it must not show up among the hits.
    Node* aside = scene().CreateRoot("Aside");
    aside->SetPosition({30, 0, 0});
    aside->AddComponent<BoxCollider>();

    PointerEventData data;
    data.position = {400, 300};  // the middle of the 800 x 600 screen
    std::vector<RaycastResult> hits;
    events->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const RaycastResult& r : hits) names.push_back(r.GetNode()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"NearRole", "FarCell"}));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].module.Get(), raycaster);
    // The near face of the box at z 0, seen from z -10.
    EXPECT_NEAR(hits[0].worldPosition.z, -0.5f, 1e-3f);

    camera->SetEnabled(false);  // no camera, no world hits
    // Emptied here so that the last check speaks for the second call alone.
    hits.clear();
    events->RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace quillfen::engine
