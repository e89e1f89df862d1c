// The toast tip's life in real time, the backdrop's fade and clicks, and the
// text binder's keys.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIModelBG.h"
#include "ui/widgets/UITextBinder.h"

namespace quillfen {
namespace {

class TipAndBinders : public test::WidgetFixture {
protected:
    // The base SetUp calls this before it starts the manager. The backdrop test relies on this
    // screen having a "modelBG" child once it is open.
    void AddScreens() override { AddScreen("Popup", ", \"UIType\": \"TypeModel\""); }
    void TearDown() override {
        // The time scale is static and outlives the fixture, so it is reset here, where it also
        // happens when an assertion ends a test early.
        engine::Time::SetTimeScale(1.0f);
        WidgetFixture::TearDown();
    }
};

TEST_F(TipAndBinders, TipsLastOneAndAHalfSecondsOfRealTime) {
    // At scale 0 a timer on scaled time would never run out, and at 2 it would end after 0.75 real
    // seconds. The same limits must hold for all three scales.
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        engine::Time::SetTimeScale(scale);
        std::vector<engine::NodeHandle> tips;
        // Handles are kept instead of pointers because they can still be tested once the node is
        // gone, when they turn false.
        for (int i = 0; i < 3; ++i) tips.push_back(UIManager::ShowTip("tip")->GetNode().Handle());
        engine_->AdvanceSeconds(1.45);
        for (const auto& tip : tips) EXPECT_TRUE(tip) << scale;
        // The checks fall at 1.45 and 1.55 seconds, 0.05 on either side of the expected end.
        engine_->AdvanceSeconds(0.1);
        for (const auto& tip : tips) EXPECT_FALSE(tip) << scale;
    }
    // A tip draws above every layer's screens.
    UIBase* popup = ui_->Open("Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(UIManager::ShowTip("")->GetNode().GetComponent<engine::Canvas>()->SortingOrder(), popup->SortingOrder());
}

TEST_F(TipAndBinders, TheBackdropDarkensAndAClickAfterItsScreenIsGoneDoesNothing) {
    UIBase* popup = ui_->Open("Popup");
    auto* backdrop = popup->GetNode().FindChild("modelBG")->GetComponent<UIModelBG>();
    engine_->AdvanceSeconds(0.45);
    EXPECT_FLOAT_EQ(backdrop->image->Alpha(), 0.5f);
    auto* rect = engine::RectTransform::Of(&backdrop->GetNode());
    // With both offsets zero the backdrop's edges lie exactly on its anchors.
    EXPECT_EQ(rect->OffsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), engine::Vector2(0, 0));
    engine::NodeHandle loose = backdrop->GetNode().Handle();
    // Lifted out before its screen goes: the click finds no screen and does nothing.
    popup->GetNode().FindChild("modelBG")->SetParent(ui_->CanvasRoot());
    popup->GetNode().Destroy();
    engine_->AdvanceFrames(1);
    // The backdrop must have outlived the popup, or the click below would go to a destroyed
    // component.
    ASSERT_TRUE(loose);
    test::LogCapture logs;
    backdrop->OnClick();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u);
    // The list may be empty, and back() is not allowed then, so that is tested first.
    EXPECT_TRUE(Effects().empty() || Effects().back() != "UI_CommonClose");  // nothing was closed
}

TEST_F(TipAndBinders, TextBindersFillTheirTextsWithTheirKeys) {
    // The table holds a backslash followed by an n, two characters, while the label is expected to
    // show a real line break.
    texts_["UI_Guide"] = "First line\\nsecond line";
    const struct {
        const char* key;
        const char* shown;
    } cases[] = {
        {"UI_Guide", "First line\nsecond line"},
        {"UI_Plain", "T(UI_Plain)"},
    };
    // "UI_Plain" has no entry in texts_, so it shows the fixture's "T(<key>)" form.
    for (const auto& c : cases) {
        engine::Node* node = Place(std::string(R"({"name": "Label", "components": [{"type": "RectTransform"},
          {"type": "Text", "properties": {"text": "template"}}, {"type": "UITextBinder", "properties": {"textID": ")") +
                                   c.key + "\"}}]}");
        auto* text = node->GetComponent<engine::Text>();
        EXPECT_EQ(text->GetText(), "template");  // bound when the node starts
        engine_->AdvanceFrames(1);
        EXPECT_EQ(text->GetText(), c.shown) << c.key;
    }
    // A text elsewhere, named in the template.
    engine::Node* holder = Place(R"({"name": "Holder", "components": [{"type": "RectTransform"},
      {"type": "UITextBinder", "properties": {"textID": "UI_Other"}, "references": {"text": "Child"}}],
     "children": [{"name": "Child", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    engine_->AdvanceFrames(1);
    // The holder has no Text of its own, so the binder can reach one only through its "text"
    // reference to the child.
    EXPECT_EQ(holder->Find("Child")->GetComponent<engine::Text>()->GetText(), "T(UI_Other)");
    // Without the key in the table: what the table gives for a missing key.
    Localization::SetTextRows({[] {}, [](std::string_view, TextLanguage) -> const std::string* { return nullptr; }});
    // Placed after the lookup was replaced by one that returns null for every key, since a binder
    // reads its text when its node starts, on the next frame.
    engine::Node* missing = Place(R"({"name": "Missing", "components": [{"type": "RectTransform"}, {"type": "Text"},
      {"type": "UITextBinder", "properties": {"textID": "UI_Nowhere"}}]})");
    engine_->AdvanceFrames(1);
    EXPECT_EQ(missing->GetComponent<engine::Text>()->GetText(), "缺少文本:UI_Nowhere");
}

}  // namespace
}  // namespace quillfen
