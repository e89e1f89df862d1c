/*
 * Checks how battle effect components are built from prefab data, copied, and driven by updates.
 * The prefab tests follow one path: register the types, parse JSON, instantiate a node, then read
 * a component from it or its clone. Registration has to come first, since the data names
 * components by type string. Other tests attach components straight to nodes and let RunUpdate act
 * on them. Atlas and Materials need their setup call before a lookup finds anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "battle/fx/FxPrefabTypes.h"
#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/collision/VCollisionBox.h"
#include "battle/fx/effects/Atlas.h"
#include "battle/fx/effects/EffectHandler_Follow.h"
#include "battle/fx/effects/EffectPoint.h"
#include "battle/fx/effects/EnableCameraDepthInForward.h"
#include "battle/fx/effects/FakeLight.h"
#include "battle/fx/effects/Materials.h"
#include "battle/fx/effects/ISortingRenderer.h"
#include "battle/fx/effects/Rotate.h"
#include "battle/fx/effects/Rotating.h"
#include "engine/prefab/Prefab.h"
#include "engine/physics/Camera.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/scene/Scene.h"
#include "support/FxFakes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefabTypes.h"

namespace quillfen {
namespace {

// Stands in for a real renderer by holding nothing but a sorting order, so a test can read back
// the exact number EffectPoint arrived at.
class OrderedRenderer : public engine::Component, public ISortingRenderer {
public:
    explicit OrderedRenderer(int order = 0) : order_(order) {}
    int SortingOrder() const override { return order_; }
    void SetSortingOrder(int order) override { order_ = order; }
    // The clone starts from the current order, not the constructor's default of 0, so a copy of a
    // template with order 2 also has order 2.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<OrderedRenderer>(order_); }

private:
    int order_;
};

TEST(FxPrefabTypes, ViewsDescribeTheirShapesAndHandlersInData) {
    const test::ScopedPrefabTypes types;
    FxPrefabTypes::Register();
    FxPrefabTypes::Register();  // a second call changes nothing
    for (const std::string& name : FxPrefabTypes::Names()) EXPECT_TRUE(engine::PrefabRegistry::IsRegistered(name));

    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Bullet_Long", "components": [
        {"type": "SCollisionComponent", "properties": {"shapeType": 1, "Size": [400, 400, 1200], "Pos": [0, 500, 0]}},
        {"type": "EffectHandler_Follow", "properties": {"Life": 2.5, "Padding": [0, 1, 0]}}]}})",
                                              "Prefab/Bullet/Bullet_Long");
    ASSERT_TRUE(prefab);
    const engine::Node::Ptr view = prefab->Instantiate();
    ASSERT_TRUE(view);
    // CreateShape picks the class from shapeType: the 1 in the data has to yield a VCollisionBox,
    // and the cast gives null for an unrelated shape.
    auto box = std::dynamic_pointer_cast<VCollisionBox>(view->GetComponent<SCollisionComponent>()->CreateShape());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Size(), VInt3(400, 400, 1200));
    EXPECT_EQ(box->Pos(), VInt3(0, 500, 0));
    auto* follow = view->GetComponent<EffectHandler_Follow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FLOAT_EQ(follow->Life, 2.5f);
    EXPECT_EQ(follow->Padding, engine::Vector3(0, 1, 0));
    // Pooled copies keep the description.
    EXPECT_EQ(view->Clone()->GetComponent<SCollisionComponent>()->Size, VInt3(400, 400, 1200));

    test::LogCapture logs;
    const auto bad = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Bad", "components": [
        {"type": "SCollisionComponent", "properties": {"Pos": [0.5, 0, 0]}}]}})",
                                           "Prefab/Bullet/Bad");
    // Pos takes whole numbers, so the 0.5 makes the whole property unusable. The component is
    // still created, with Pos at zero and a warning that names the property.
    const engine::Node::Ptr badView = bad->Instantiate();
    EXPECT_EQ(badView->GetComponent<SCollisionComponent>()->Pos, VInt3::zero);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Pos"));
}

// The references entry ties the handler's Text to the node named Label, so SetText on the handler
// ends up in a component of a child node. The prefab mixes effect and UI components, hence the two
// Register calls.
TEST(FxPrefabTypes, AnEffectsTextLabelIsBoundFromItsPrefabAndFollowsItsCopies) {
    const test::ScopedPrefabTypes types;
    FxPrefabTypes::Register();
    engine::UiPrefabTypes::Register();
    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Info_Damage",
        "components": [{"type": "EffectHandler", "properties": {"Life": 1}, "references": {"Text": "Label"}}],
        "children": [{"name": "Label", "components": [{"type": "Text"}]}]}})",
                                              "Prefab/UI/Info_Damage");
    ASSERT_TRUE(prefab);
    const engine::Node::Ptr view = prefab->Instantiate();
    auto* handler = view->GetComponent<EffectHandler>();
    ASSERT_NE(handler, nullptr);
    handler->SetText("128");
    EXPECT_EQ(view->Find("Label")->GetComponent<engine::Text>()->GetText(), "128");

    // A pooled copy writes its own label, not the template's.
    const engine::Node::Ptr copy = view->Clone();
    // Cloning has to re-point the reference at the copy's own Label child. A reference carried
    // over unchanged would overwrite the 128 on the template.
    copy->GetComponent<EffectHandler>()->SetText("7");
    EXPECT_EQ(copy->Find("Label")->GetComponent<engine::Text>()->GetText(), "7");
    EXPECT_EQ(view->Find("Label")->GetComponent<engine::Text>()->GetText(), "128");

    // Without the reference the effect has no label, and no error is logged.
    test::LogCapture logs;
    const auto plain = engine::Prefab::Parse(
        R"({"format": 1, "root": {"name": "VFX_Plain", "components": [{"type": "EffectHandler"}]}})", "Prefab/VFX/Plain");
    const engine::Node::Ptr plainView = plain->Instantiate();
    plainView->GetComponent<EffectHandler>()->SetText("ignored");
    EXPECT_FALSE(logs.Contains(engine::LogLevel::Error, "Text"));
}

// Builds a screen with one EffectPoint whose effect comes from a fake loader. Each test runs the
// first update itself, so it can still change the path or call Refresh beforehand.
class EffectPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader->Add("Prefab/VFX/UI_Glow")->AddComponent<OrderedRenderer>(2);
        screen = engine::Node::Create("ShopUI");
        point = screen->CreateChild("Glow")->AddComponent<EffectPoint>();
        point->orderInLayer = 5;
        point->effectPath = "Prefab/VFX/UI_Glow";
        point->assetLoader = loader;
    }
    // Valid only once the effect exists: effectObject is dereferenced unchecked, so a test asserts
    // it first.
    int EffectOrder() const { return point->effectObject->GetComponent<OrderedRenderer>()->SortingOrder(); }

    std::shared_ptr<test::FakeAssetLoader> loader = std::make_shared<test::FakeAssetLoader>();
    engine::Node::Ptr screen;
    EffectPoint* point = nullptr;
};

TEST_F(EffectPointTest, KeepsItsEffectAboveTheScreen) {
    point->Refresh(1000);  // the screen opens before its points start
    screen->RunUpdate(0.016f);
    ASSERT_TRUE(point->effectObject);
    EXPECT_EQ(point->effectObject->Parent(), &point->GetNode());
    // 1000 from the screen, 5 from orderInLayer and 2 from the template: the base given before the
    // first update was remembered and applied to the effect.
    EXPECT_EQ(EffectOrder(), 1007);
    point->Refresh(1020);
    // Moving the base from 1000 to 1020 adds 20, and the layer offset of 5 comes on top again:
    // 1007 + 20 + 5 = 1032, not 1027.
    EXPECT_EQ(EffectOrder(), 1032);  // the layer offset is added at every re-basing
    point->Refresh(1020);
    // The same base again is no re-basing, so neither a difference nor the offset is added.
    EXPECT_EQ(EffectOrder(), 1032);
}

TEST_F(EffectPointTest, BlankOrMissingPathShowsNothing) {
    // Two spaces instead of an empty string: a path of nothing but whitespace counts as blank too.
    point->effectPath = "  ";
    screen->RunUpdate(0.016f);
    EXPECT_FALSE(point->effectObject);

    test::LogCapture logs;
    auto* other = screen->CreateChild("Other")->AddComponent<EffectPoint>();
    other->assetLoader = loader;
    other->effectPath = "Prefab/VFX/Missing";
    screen->RunUpdate(0.016f);
    EXPECT_FALSE(other->effectObject);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Prefab/VFX/Missing"));
}

// Two quarter-second updates turn y from 20 to 70, a rate of 100 degrees per second. x and z must
// stay at 10 and 30; a turn about the node's own tilted axis would change them as well.
TEST(SceneEffectComponents, RotateSpinsAboutWorldUp) {
    auto node = engine::Node::Create("Coin");
    node->SetEulerAngles({10, 20, 30});
    node->AddComponent<Rotate>();
    node->RunUpdate(0.25f);
    node->RunUpdate(0.25f);
    const engine::Vector3 e = node->EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 70, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

// Four updates of 0.25 add up to one second and a quarter turn, so the speed is 90 degrees per
// second.
TEST(SceneEffectComponents, RotatingSpinsAboutItsOwnZ) {
    auto node = engine::Node::Create("Ring");
    node->AddComponent<Rotating>();
    for (int i = 0; i < 4; ++i) node->RunUpdate(0.25f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 90, 1e-3);
}

TEST(SceneEffectComponents, FakeLightReadsTheShadowValuesOfItsData) {
    const test::ScopedPrefabTypes types;
    FxPrefabTypes::Register();
    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Light", "components": [
        {"type": "FakeLight", "properties": {"shadowHight": 0.2, "shadowColor": [0.1, 0.1, 0.1, 0.5],
                                             "shadowDir": [1, 2, 3, 0]}}]}})",
                                              "Prefab/Scene/Light");
    ASSERT_TRUE(prefab);
    // Pooled and scene copies keep the values.
    const engine::Node::Ptr copy = prefab->Instantiate()->Clone();
    const auto* light = copy->GetComponent<FakeLight>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->shadowHight, 0.2f);
    EXPECT_EQ(light->shadowColor, engine::Color(0.1f, 0.1f, 0.1f, 0.5f));
    EXPECT_EQ(light->shadowDir, (std::array<float, 4>{1, 2, 3, 0}));

    // A direction that is not four numbers is reported and left at none.
    test::LogCapture logs;
    // The array is one value short and holds a string. The property is refused as a whole: the
    // usable 1 and 2 are not kept, and all four components stay 0.
    const auto bad = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Light", "components": [
        {"type": "FakeLight", "properties": {"shadowDir": [1, 2, "up"]}}]}})",
                                           "Prefab/Scene/BadLight");
    ASSERT_TRUE(bad);
    const engine::Node::Ptr badLight = bad->Instantiate();
    EXPECT_EQ(badLight->GetComponent<FakeLight>()->shadowDir, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "shadowDir"));
}

// Lookups depend on what Init builds from the sprites list, so the entries have to be in place
// before it is called.
TEST(Atlas, LooksUpSpritesByName) {
    test::LogCapture logs;
    Atlas atlas;
    atlas.sprites = {{"icon_coin", {"icon_coin", 0, 0, 32, 32}}, {"icon_gem", {"icon_gem", 32, 0, 32, 32}}};
    EXPECT_EQ(atlas.GetSpriteByName("icon_coin"), nullptr);  // not built yet
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    atlas.Init();
    // A repeated Init must not mistake the entries of the first run for duplicates; the error
    // count stays at the 1 from the early lookup.
    atlas.Init();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
    ASSERT_NE(atlas.GetSpriteByName("icon_gem"), nullptr);
    EXPECT_EQ(atlas.GetSpriteByName("icon_gem")->x, 32);
    EXPECT_EQ(atlas.GetSpriteByName("icon_star"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "icon_star"));

    atlas.sprites.push_back({"icon_coin", {"icon_coin", 64, 0, 8, 8}});
    atlas.Init();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "used twice"));
    EXPECT_EQ(atlas.GetSpriteByName("icon_coin")->x, 0);  // the first entry stays
}

TEST(Materials, SetupOnceThenLooksUpByName) {
    const test::ScopedPrefabTypes types;
    FxPrefabTypes::Register();
    const auto prefab = engine::Prefab::Parse(R"({"format": 1, "root": {"name": "Material", "components": [
        {"type": "Materials", "properties": {"materials": [{"name": "Gray", "material": "Gray"}, {"name": "Glow"}]}}]}})",
                                              "Prefab/System/Material");
    ASSERT_TRUE(prefab);
    const engine::Node::Ptr node = prefab->Instantiate();
    auto* set = node->GetComponent<Materials>();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetMaterial("Gray"), nullptr) << "nothing is found before Setup";
    set->Setup();
    ASSERT_NE(set->GetMaterial("Gray"), nullptr);
    EXPECT_EQ(set->GetMaterial("Gray")->Name(), "Gray");
    EXPECT_EQ(set->GetMaterial("Glow")->Name(), "Glow") << "a material without a shader name uses its own name";
    EXPECT_EQ(set->GetMaterial("Sepia"), nullptr);

    test::LogCapture logs;
    set->Setup();  // a second Setup finds every name taken
    // One error for each of the two entries, Gray and Glow. Unlike Atlas::Init, a repeated Setup
    // reports the names it already holds, while the existing materials stay usable.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(set->GetMaterial("Gray")->Name(), "Gray");
}

// The component asks for depth only when the camera renders no depth texture at all. A camera
// already set to DepthNormals must keep that mode and not be switched to DepthOnly.
TEST(EnableCameraDepthInForward, SwitchesOnDepthOnlyWhenNoneIsRendered) {
    struct Case {
        unsigned before;
        unsigned after;
    };
    const Case cases[] = {
        {engine::Camera::DepthNone, engine::Camera::DepthOnly},
        {engine::Camera::DepthNormals, engine::Camera::DepthNormals},
        {engine::Camera::DepthOnly, engine::Camera::DepthOnly},
    };
    for (const Case& c : cases) {
        engine::Scene scene("Battle", 1);
        engine::Node* cameraNode = scene.CreateRoot("Camera");
        auto* camera = cameraNode->AddComponent<engine::Camera>();
        camera->SetDepthTextures(c.before);
        cameraNode->AddComponent<EnableCameraDepthInForward>();
        // The camera's mode has to be set before this update, which is when the component acts; a
        // time step of 0 is enough.
        scene.RunUpdate(0.0f);
        EXPECT_EQ(camera->DepthTextures(), c.after) << "before " << c.before;
    }
    // Without a camera on its node it does nothing.
    engine::Scene scene("Battle", 1);
    // Nothing is asserted afterwards: the test passes if the component gets through its update
    // with no camera to find.
    scene.CreateRoot("Empty")->AddComponent<EnableCameraDepthInForward>();
    scene.RunUpdate(0.0f);
}

}  // namespace
}  // namespace quillfen
