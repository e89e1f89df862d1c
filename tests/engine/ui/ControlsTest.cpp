/*
 * Drives the UI controls with simulated presses, drags, typed text and frames, and checks both
 * what they report to their listeners and the state they end in. Controls builds a scene with one
 * canvas. ScrollView and InputFieldTest extend it, and their SetUp runs the base one first because
 * they hang their nodes on that canvas. Images are placed by their centre in screen units with y
 * upwards, so the expected values follow from the numbers in each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::engine {
namespace {

class Controls : public ::testing::Test {
protected:
    void SetUp() override { canvas = ui.AddCanvas("Canvas", 0); }
    test::UiTestScene ui;
    Node* canvas = nullptr;
    test::PointerDriver pointer;
};

TEST_F(Controls, ButtonClicksOnlyWhileInteractable) {
    Button* button = ui.AddImage(canvas, "Button", {200, 200})->GetNode().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    pointer.ClickOn(ui.GetScene(), "Canvas/Button");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    // The count must stay at 1 through two locks: the button's own flag here and, with that flag
    // on again, a group on the canvas above.
    pointer.ClickOn(button->GetNode());
    button->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    pointer.ClickOn(button->GetNode());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
}

TEST_F(Controls, SliderFollowsThePointerAndReportsRealChanges) {
    // The bar is centred on x 400 and 200 wide, so it runs from 300 to 500. A pointer at 350 is
    // (350 - 300) / 200 = 0.25 along, or 2.5 on the range 0 to 10; at 460 it is 0.8 along, or 8.
    Image* bar = ui.AddImage(canvas, "Bar", {400, 300}, {200, 20});
    Slider* slider = bar->GetNode().AddComponent<Slider>();
    Node* fillArea = bar->GetNode().CreateChild("FillArea");
    auto* fillAreaRect = fillArea->AddComponent<RectTransform>();
    fillAreaRect->SetAnchors({0, 0}, {1, 1});
    fillAreaRect->SetSizeDelta({0, 0});
    auto* fill = fillArea->CreateChild("Fill")->AddComponent<RectTransform>();
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    pointer.Drag({350, 300}, {460, 300}, 2);  // a quarter along, then 80 % along
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);
    EXPECT_EQ(values.front(), 3.0f);  // 2.5 rounds to the nearest whole number
    values.clear();
    slider->SetValue(8.2f);
    slider->SetValue(42.0f);
    EXPECT_EQ(values, (std::vector<float>{10.0f})) << "8.2 rounds to 8, no change; 42 clamps to 10";
}

// A 200 x 300 viewport over a content of 200 x 1000, scrolled vertically.
class ScrollView : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        Image* viewImage = ui.AddImage(canvas, "Scroll", {400, 300}, {200, 300});
        view = &viewImage->GetNode();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = view->CreateChild("Content")->AddComponent<RectTransform>();
        // Anchors and pivot hold the content to the view's top edge. An anchored y of 0 shows the
        // top, and a larger y pushes the content up to show what lies further down, as far as 1000
        // - 300 = 700.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        scroll->OnValueChanged().AddListener([this](Vector2 p) { reports.push_back(p); });
        ui.Update();
    }
    Node* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> reports;
};

TEST_F(ScrollView, DragScrollsTheContentAndClampsAtTheEnds) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f) << "starts at the top";
    pointer.Drag({400, 200}, {400, 340}, 4);
    EXPECT_NEAR(content->AnchoredPosition().y, 140.0f, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f - 140.0f / 700.0f, 1e-4f);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back().y, 0.8f, 1e-4f);

    // Each drag asks for 299 more, so 140 + 3 * 299 = 1037 would pass the end at 700.
    pointer.Drag({400, 150}, {400, 449}, 2);
    pointer.Drag({400, 150}, {400, 449}, 2);
    pointer.Drag({400, 150}, {400, 449}, 2);
    EXPECT_NEAR(content->AnchoredPosition().y, 700.0f, 1e-3f) << "clamped at the bottom of the content";
}

TEST_F(ScrollView, MovingTheContentFromCodeIsReportedOnce) {
    // SetUp has already run a frame; clearing leaves only what the move causes. 350 of 700 is half
    // way, hence 0.5, and the second late update must find nothing new to report.
    reports.clear();
    content->SetAnchoredPosition({0, 350});
    ui.GetScene().RunUpdate(0.016f);
    ui.GetScene().RunLateUpdate(0.016f);
    ui.GetScene().RunLateUpdate(0.016f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].y, 0.5f, 1e-4f);
}

TEST_F(ScrollView, RecyclingListMakesOnlyVisibleCellsAndReusesThem) {
    auto tmpl = Node::Create("Item");
    tmpl->AddComponent<RectTransform>()->SetSizeDelta({200, 50});
    tmpl->AddComponent<Image>();
    auto* list = view->AddComponent<RecyclingList>();
    list->SetItemTemplate(tmpl);
    list->SetSpacing({0, 10});
    std::map<Node*, int> shown;
    int fills = 0;
    list->SetFillCallback([&](Node& cell, int index) {
        shown[&cell] = index;
        ++fills;
    });
    std::vector<Vector2> scrolls;
    list->SetScrollCallback([&](Vector2 p) { scrolls.push_back(p); });
    list->Initialize(100);

    // 300 high at 60 per line: lines 0 to 4 show (the fifth partly).
    auto visible = list->VisibleCells();
    EXPECT_EQ(visible.size(), 5u);
    EXPECT_EQ(visible.begin()->first, 0);
    EXPECT_NEAR(content->Height(), 100 * 60 - 10, 1e-3f);
    const int made = list->CreatedCells();

    pointer.Drag({400, 155}, {400, 455}, 3);  // 300 further: lines 5 to 9
    visible = list->VisibleCells();
    EXPECT_EQ(visible.begin()->first, 5);
    EXPECT_EQ(list->CreatedCells(), made + 1) << "cells leaving the view are reused, not made anew";
    for (const auto& [index, cell] : visible) EXPECT_EQ(shown[cell], index);
    EXPECT_FALSE(scrolls.empty());

    fills = 0;
    list->Insert(6);
    EXPECT_EQ(list->Count(), 101);
    EXPECT_GT(fills, 0) << "cells showing moved entries are filled again";
    // 500 is past the last entry, so Delete changes nothing and only logs. The capture must be in
    // place before the call.
    test::LogCapture logs;
    list->Delete(500);
    EXPECT_EQ(list->Count(), 101);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "delete at 500"));
}

class InputFieldTest : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        Image* box = ui.AddImage(canvas, "Name", {300, 300}, {200, 40});
        field = box->GetNode().AddComponent<InputField>();
        label = box->GetNode().CreateChild("Label")->AddComponent<Text>();
        field->SetTextComponent(label);
        field->OnEndEdit().AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    void Type(std::string_view text) {
        // The frame hands the pushed text to the focused field. Text pushed while no field has the
        // focus is gone afterwards and does not turn up in a field focused later.
        Input::PushText(text);
        test::PointerDriver::Frame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldUpToItsLimit) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "not focused yet";
    pointer.ClickOn(field->GetNode());
    EXPECT_TRUE(field->IsFocused());
    field->SetCharacterLimit(5);
    // The limit counts characters, not bytes: the first two take three UTF-8 bytes each, so the
    // five kept are nine bytes long. The literal is split because a hex escape runs on through
    // every hex digit and would swallow the d, e and f.
    Type(
        "牌组abc\xff\xfe"
        "def");
    EXPECT_EQ(field->GetText(), "牌组abc");
    EXPECT_EQ(label->GetText(), "牌组abc");
    Input::PushEditKey(EditKey::Backspace);
    Input::PushEditKey(EditKey::Submit);
    test::PointerDriver::Frame();
    EXPECT_EQ(ended, (std::vector<std::string>{"牌组ab"}));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndNumbersKeepOnlyDigits) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->ActivateInputField();
    // A minus counts only in front, so the letter and the second minus are dropped. The click then
    // lands outside the box, which spans x 200 to 400 and y 280 to 320.
    Type("-1a2-3");
    pointer.Click({700, 500});
    EXPECT_EQ(ended, (std::vector<std::string>{"-123"}));

    field->ActivateInputField();
    field->GetNode().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 1u) << "hiding the field does not commit the edit";
}

}  // namespace
}  // namespace quillfen::engine
