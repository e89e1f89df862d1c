// The screen protocol: ids, sorting orders and z offsets on open, re-open and
// close; full-screen hiding per layer; the modal backdrop and fades; sounds;
// close-all; the display match; the language font; a missing template and one
// that carries no screen.

#include <gtest/gtest.h>

#include "engine/physics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/UiFrameworkFixture.h"
#include "ui/framework/IEffectPoint.h"
#include "ui/framework/ScreenAreas.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIModelBG.h"
#include "ui/shop/ShopItem.h"

namespace quillfen {
namespace {

using test::TestScreen;

class UIManagerTest : public test::UiFrameworkFixture {};

// An effect point that records the orders it is given.
class TestEffectPoint : public engine::Component, public IEffectPoint {
public:
    std::string_view TypeName() const override { return "TestEffectPoint"; }
    void Refresh(int sortingOrder) override { orders.push_back(sortingOrder); }
    std::vector<int> orders;
    static void Register() {
        if (engine::PrefabRegistry::IsRegistered("TestEffectPoint")) return;
        engine::PrefabRegistry::Register(
            "TestEffectPoint", [](const engine::PrefabProperties&) { return std::make_shared<TestEffectPoint>(); });
    }
};

TEST_F(UIManagerTest, NestedCanvasesKeepTheirOffsetAndEffectPointsFollowTheScreen) {
    TestEffectPoint::Register();
    AddScreen("Low");
    data_.Write("Prefab/UI/Fx.prefab.json", R"({"format": 1, "root": {"name": "Fx", "components": [
        {"type": "RectTransform"}, {"type": "TestScreen", "properties": {"name": "Fx"}}],
      "children": [{"name": "Popup", "components": [{"type": "RectTransform"},
                     {"type": "Canvas", "properties": {"sortingOrder": 3, "overrideSorting": true}}]},
                   {"name": "effect_point", "components": [{"type": "TestEffectPoint"}]}]}})");
    Start();
    UIBase* fx = ui_->Open("Fx");
    ASSERT_NE(fx, nullptr);
    auto* popup = fx->GetNode().FindChild("Popup")->GetComponent<engine::Canvas>();
    EXPECT_EQ(fx->SortingOrder(), 2000);
    EXPECT_EQ(popup->SortingOrder(), 2003);
    ui_->Open("Low");
    ui_->Open("Fx");  // to the top: 2020, the popup comes along
    EXPECT_EQ(popup->SortingOrder(), 2023);
    auto* point = fx->GetNode().FindChild("effect_point")->GetComponent<TestEffectPoint>();
    EXPECT_EQ(point->orders, (std::vector<int>{2000, 2020}));
}

TEST_F(UIManagerTest, OpenReopenAndCloseRenumberTheLayer) {
    AddScreen("A", ", \"zDeep\": 10");
    AddScreen("B", ", \"zDeep\": 5");
    AddScreen("C");
    AddScreen("D");
    Start();
    for (const char* n : {"A", "B", "C"}) ASSERT_NE(ui_->Open(n), nullptr);
    EXPECT_EQ(ui_->Get("A")->ID, 1u);
    EXPECT_EQ(ui_->Get("C")->ID, 3u);
    EXPECT_EQ(Order("A"), 2000);
    EXPECT_EQ(Order("B"), 2020);
    EXPECT_EQ(Order("C"), 2040);
    EXPECT_FLOAT_EQ(ui_->Get("B")->GetNode().LocalPosition().z, -10.0f);
    EXPECT_FLOAT_EQ(ui_->Get("C")->GetNode().LocalPosition().z, -15.0f);

    UIBase* a = ui_->Get("A");
    EXPECT_EQ(ui_->Open("A"), a);  // the same instance, brought to the top
    EXPECT_EQ(Order("B"), 2000);
    EXPECT_EQ(Order("C"), 2020);
    EXPECT_EQ(Order("A"), 2040);
    EXPECT_EQ(std::count(TestScreen::Log().begin(), TestScreen::Log().end(), "A:open"), 1);

    ui_->Open("D");
    ui_->Close("C");  // B, A, D -> D moves down
    EXPECT_FALSE(ui_->IsOpen("C"));
    EXPECT_EQ(Order("B"), 2000);
    EXPECT_EQ(Order("A"), 2020);
    EXPECT_EQ(Order("D"), 2040);
    ui_->Close("C");  // not open: nothing
    EXPECT_EQ(std::count(TestScreen::Log().begin(), TestScreen::Log().end(), "C:close"), 1);
    // Normal screens make no sound.
    EXPECT_TRUE(Effects().empty());
}

TEST_F(UIManagerTest, FullScreenHidesOnlyWhatLiesBelowOnItsLayer) {
    AddScreen("A");
    AddScreen("F", ", \"UIType\": \"TypeFullScreen\"");
    AddScreen("C");
    AddScreen("Low", ", \"UIStack\": \"StackBottom\"");
    Start();
    for (const char* n : {"Low", "A", "F", "C"}) ui_->Open(n);
    EXPECT_TRUE(Active("C"));
    EXPECT_TRUE(Active("F"));
    EXPECT_FALSE(Active("A"));
    EXPECT_TRUE(Active("Low"));
    EXPECT_EQ(Order("Low"), 1000);
    ui_->Close("F");
    EXPECT_TRUE(Active("A"));
    EXPECT_EQ(Order("C"), 2020);
}

TEST_F(UIManagerTest, ModalScreensGetABackdropFadeAndLeaveTheRegistryAtOnce) {
    AddScreen("M", ", \"UIType\": \"TypeModel\"");
    AddScreen("S", ", \"UIType\": \"TypeModelStay\"");
    Start();
    UIBase* m = ui_->Open("M");
    ASSERT_NE(m, nullptr);
    engine::Node* bg = m->GetNode().Child(0);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->Name(), "modelBG");
    auto* group = m->Frame()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    ui_->Open("S");  // within 0.5 s: one open sound
    engine_->AdvanceSeconds(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"UI_CommonOpen"}));

    // A click on the stay backdrop does nothing; on the other it closes.
    engine::PointerEventData click(0);
    ui_->Get("S")->GetNode().FindChild("modelBG")->GetComponent<UIModelBG>()->OnPointerClick(click);
    EXPECT_TRUE(ui_->IsOpen("S"));
    engine::NodeHandle old = m->GetNode().Handle();
    bg->GetComponent<UIModelBG>()->OnPointerClick(click);
    EXPECT_FALSE(ui_->IsOpen("M"));
    EXPECT_EQ(Effects().back(), "UI_CommonClose");
    UIBase* again = ui_->Open("M");  // a second instance beside the fading one
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, m);
    EXPECT_EQ(again->ID, 3u);
    engine_->AdvanceFrames(2);
    EXPECT_TRUE(old);  // still fading
    engine_->AdvanceSeconds(0.3);
    EXPECT_FALSE(old);
}

TEST_F(UIManagerTest, NoSoundOnOpenSilencesOnlyTheOpenSound) {
    AddScreen("Quiet", ", \"UIType\": \"TypeFullScreen\", \"noSoundOnOpen\": true");
    Start();
    ui_->Open("Quiet");
    EXPECT_TRUE(Effects().empty());
    ui_->Close("Quiet");
    EXPECT_EQ(Effects(), (std::vector<std::string>{"UI_CommonClose"}));
}

TEST_F(UIManagerTest, CloseAllRunsEveryClosingHookOnceEvenWhenHooksCloseOthers) {
    AddScreen("A", ", \"closesOnClose\": \"B\"");
    AddScreen("B");
    AddScreen("C", ", \"UIType\": \"TypeModel\"");
    Start();
    for (const char* n : {"A", "B", "C"}) ui_->Open(n);
    const auto sounds = Effects().size();
    UIManager::CloseAllScreens();
    for (const char* n : {"A", "B", "C"}) {
        EXPECT_EQ(std::count(TestScreen::Log().begin(), TestScreen::Log().end(), std::string(n) + ":close"), 1) << n;
        EXPECT_FALSE(ui_->IsOpen(n));
    }
    EXPECT_TRUE(ui_->Layer(UIStackLevel::StackNormal).screenIds.empty());
    EXPECT_EQ(Effects().size(), sounds + 0);  // B's nested close is a normal screen: silent
    EXPECT_EQ(ui_->Open("A")->ID, 4u);        // ids go on counting
}

// A part that counts how often it ends.
class TestEndingPart : public engine::Component {
public:
    std::string_view TypeName() const override { return "TestEndingPart"; }
    void OnDestroy() override { ++ended; }
    static inline int ended = 0;
    static void Register() {
        if (engine::PrefabRegistry::IsRegistered("TestEndingPart")) return;
        engine::PrefabRegistry::Register(
            "TestEndingPart", [](const engine::PrefabProperties&) { return std::make_shared<TestEndingPart>(); });
    }
};

TEST_F(UIManagerTest, AMissingTemplateIsAnErrorAndNoScreen) {
    // A template without a screen: its parts woke when it was copied and end with it.
    TestEndingPart::Register();
    data_.Write("Prefab/UI/NoScreenUI.prefab.json", R"({"format": 1, "root": {"name": "NoScreenUI",
        "components": [{"type": "RectTransform"}, {"type": "TestEndingPart"}]}})");
    Start();
    test::LogCapture logs;
    EXPECT_EQ(ui_->Open("NoSuchUI"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Prefab/UI/NoSuchUI"));
    EXPECT_FALSE(ui_->IsOpen("NoSuchUI"));

    TestEndingPart::ended = 0;
    EXPECT_EQ(ui_->Open("NoScreenUI"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "carries no screen component"));
    EXPECT_EQ(TestEndingPart::ended, 1);
}

struct MatchCase {
    int width, height;
    float match;
};
class UIManagerMatch : public test::UiFrameworkFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(UIManagerMatch, WideDisplaysMatchTheHeight) {
    Start(GetParam().width, GetParam().height);
    auto* scaler = ui_->UiRoot()->GetComponentInChildren<engine::CanvasScaler>(true);
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), GetParam().match);
}
INSTANTIATE_TEST_SUITE_P(Displays, UIManagerMatch,
                         ::testing::Values(MatchCase{1920, 1080, 1}, MatchCase{1024, 768, 0}, MatchCase{1500, 1000, 1},
                                           MatchCase{1280, 960, 0}));

TEST_F(UIManagerTest, TheUiRootHasNoCameraSoAPointerTurnsIntoALocalPointWithoutOne) {
    Start(1280, 720);
    // Every canvas is a screen overlay: the root carries no camera, and the UI camera is none.
    EXPECT_EQ(ui_->UiRoot()->GetComponentInChildren<engine::Camera>(true), nullptr);
    EXPECT_EQ(ui_->GetCamera(), nullptr);
    engine::Canvas::UpdateCanvases();
    // The rectangle every screen is placed in covers the window: a pointer's pixel is its local point from the
    // window's centre.
    const auto* rect = engine::RectTransform::Of(ui_->CanvasRoot());
    ASSERT_NE(rect, nullptr);
    engine::Vector2 local{-1, -1};
    const engine::Vector2 ratio{rect->Width() / 1280.0f, rect->Height() / 720.0f};
    for (const auto& [pointer, expected] : {std::pair{engine::Vector2{640, 360}, engine::Vector2{0, 0}},
                                            std::pair{engine::Vector2{0, 0}, engine::Vector2{-640, -360}},
                                            std::pair{engine::Vector2{1280, 540}, engine::Vector2{640, 180}}}) {
        ASSERT_TRUE(engine::RectTransform::ScreenPointToLocalPointInRectangle(*rect, pointer, local));
        EXPECT_NEAR(local.x, expected.x * ratio.x, 0.01f) << pointer.x << "," << pointer.y;
        EXPECT_NEAR(local.y, expected.y * ratio.y, 0.01f) << pointer.x << "," << pointer.y;
    }
}

TEST_F(UIManagerTest, LanguageFontSkipsCustomFontTextsAndReachesInactiveOnes) {
    Start();
    Localization chinese("ChineseSimplified");
    UIManager manager(*loader_, *audio_, chinese);
    manager.Init(*host_);
    auto root = engine::Node::Create("Panel");
    auto* plain = root->CreateChild("Plain")->AddComponent<engine::Text>();
    engine::Node* hidden = root->CreateChild("Hidden");
    auto* inactive = hidden->AddComponent<engine::Text>();
    hidden->SetActive(false);
    engine::Node* custom = root->CreateChild("Custom");
    custom->SetTag("CustomFont");
    auto* kept = custom->AddComponent<engine::Text>();
    kept->SetFont("Special");
    UIManager::ApplyLanguageFont(*root);
    EXPECT_EQ(plain->Font(), "Fonts/font_cn");
    EXPECT_EQ(inactive->Font(), "Fonts/font_cn");
    EXPECT_EQ(kept->Font(), "Special");
}

// In Chinese the texts the game makes after a screen was created (a tip, the battle shop's offer card placed into
// its screen) draw in the Chinese font with no call to the language font's hook: each keeps the template's font
// name, and the toolkit resolves the language's font where it measures and draws.
TEST_F(UIManagerTest, TextsMadeLateInChineseDrawInTheChineseFontWithNoCallToTheHook) {
    test::RegisterAllTypes();
    Start();
    Localization chinese("ChineseSimplified");
    UIManager manager(*loader_, *audio_, chinese);
    manager.Init(*host_);
    TipMessageUI* tip = UIManager::ShowTip("购买");
    ASSERT_NE(tip, nullptr);
    ShopItem* card = ShopItem::Create(*manager.CanvasRoot());
    ASSERT_NE(card, nullptr);
    int texts = 0;
    for (engine::Node* made : {&tip->GetNode(), &card->GetNode()}) {
        for (engine::Text* text : made->GetComponentsInChildren<engine::Text>(true)) {
            SCOPED_TRACE(text->GetNode().Path());
            ++texts;
            EXPECT_NE(text->Font(), "Fonts/font_cn") << "the template's own font: no hook re-fonted it";
            engine::DrawItem item;
            text->FillDrawItem(item);
            EXPECT_EQ(item.font, "Fonts/font_cn");
        }
    }
    EXPECT_GE(texts, 4);
}

}  // namespace
}  // namespace quillfen
