// The one helper the screens and items bind their controls through: each kind
// of control runs its handler once per event while the list holds it, a clear
// or the list's end takes only its own bindings off, and binding anew after a
// clear leaves one action per press however often an item is set up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/widgets/LongTouchButton.h"

namespace quillfen {
namespace {

class Bindings : public test::WidgetFixture {
protected:
    template <class T>
    T* Control(const char* name) {
        engine::Node* node = panel_->CreateChild(name);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<T>();
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        panel_ = Place(R"({"name": "Panel", "components": [{"type": "RectTransform"}]})");
    }
    engine::Node* panel_ = nullptr;
};

TEST_F(Bindings, EachControlRunsItsHandlerPerEventUntilClearedAndOthersListenersStay) {
    auto* button = Control<engine::Button>("Button");
    auto* toggle = Control<engine::Toggle>("Toggle");
    auto* slider = Control<engine::Slider>("Slider");
    auto* scroll = Control<engine::ScrollRect>("Scroll");
    auto* field = Control<engine::InputField>("Field");
    auto* touch = Control<LongTouchButton>("Touch");
    std::vector<std::string> heard;
    ButtonBindings list;
    list.Click(button, [&] { heard.push_back("click"); });
    list.Toggled(toggle, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    list.Slid(slider, [&](float v) { heard.push_back("slid " + std::to_string(static_cast<int>(v * 10))); });
    list.Scrolled(scroll, [&](engine::Vector2 at) { heard.push_back("scrolled " + std::to_string(static_cast<int>(at.y))); });
    list.EndEdit(field, [&](const std::string& text) { heard.push_back("edited " + text); });
    list.On(touch, &LongTouchButton::OnLongTouch, [&] { heard.push_back("held"); });
    EXPECT_EQ(list.Size(), 6u);
    // Another owner's listener on the same button is not the list's to take off.
    int others = 0;
    button->OnClick().AddListener([&] { ++others; });
    const auto raise = [&] {
        button->OnClick().Invoke();
        toggle->OnValueChanged().Invoke(true);
        slider->OnValueChanged().Invoke(0.5f);
        scroll->OnValueChanged().Invoke({0.0f, 1.0f});
        field->OnEndEdit().Invoke("Mine");
        touch->OnLongTouch().Invoke();
    };
    raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "on", "slid 5", "scrolled 1", "edited Mine", "held"}));
    heard.clear();
    list.Clear();
    EXPECT_EQ(list.Size(), 0u);
    raise();
    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_EQ(others, 2);

    // An item set up again and again clears first: one press, one action.
    for (int setup = 0; setup < 3; ++setup) {
        list.Clear();
        list.Click(button, [&] { heard.push_back("click"); });
    }
    button->OnClick().Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    EXPECT_EQ(button->OnClick().Count(), 2u);  // the list's one and the other owner's
}

TEST_F(Bindings, TheListGoingWithItsOwnerUnbindsAndAControlGoneFirstOrNoneIsHarmless) {
    auto* button = Control<engine::Button>("Button");
    int clicks = 0;
    {
        ButtonBindings list;
        list.Click(button, [&] { ++clicks; });
    }
    button->OnClick().Invoke();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->OnClick().Count(), 0u);

    ButtonBindings list;
    list.Click(nullptr, [&] { ++clicks; });  // a template without the button binds nothing
    list.Click(button, {});                 // nor does an empty action
    EXPECT_EQ(list.Size(), 0u);
    auto* gone = Control<engine::Button>("Gone");
    list.Click(gone, [&] { ++clicks; });
    gone->GetNode().DestroyImmediate();
    list.Clear();  // the button went before the list: there is nothing to take off
    EXPECT_EQ(list.Size(), 0u);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace quillfen
