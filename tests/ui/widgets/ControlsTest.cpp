// The progress bar, the slide switch, the long-touch button and the button
// press effect on templates placed under the UI root, driven by the pointer
// and the game's frames.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/PointerDriver.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/LongTouchButton.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/UIButtonEffect.h"

namespace quillfen {
namespace {

// Exercises four small widgets, each on its own template, by pressing with a pointer and then
// advancing the engine by a chosen time. Most expectations sit just before and just after a
// widget's own duration, so the advances inside a test add up and their sizes matter. Callbacks
// write into local counters and lists, which show how often and in what order they ran.
class Controls : public test::WidgetFixture {
protected:
    // The time scale is global and the long-touch test leaves it at 2, so it is put back for
    // whatever runs next.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        WidgetFixture::TearDown();
    }
};

TEST_F(Controls, TheProgressBarShowsValueAgainstMaximum) {
    // The fill starts 123 wide, a width no step expects, so a bar that failed to resize it would
    // be noticed. Its parent, 400 wide, is the full length.
    engine::Node* node = Place(R"({"name": "Bar", "components": [
      {"type": "RectTransform", "properties": {"sizeDelta": [400, 40]}},
      {"type": "ProgressBar", "references": {"fillRect": "Back", "bar": "Back/Fill", "valueTxt": "Text"}}],
     "children": [
      {"name": "Back", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [400, 40]}}, {"type": "Image"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [123, 40]}}, {"type": "Image"}]}]},
      {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "properties": {"text": "template"}}]}]})");
    auto* bar = node->GetComponent<ProgressBar>();
    auto* fill = engine::RectTransform::Of(node->Find("Back/Fill"));
    auto* text = node->Find("Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "template");  // nothing drawn before the first set
    EXPECT_FLOAT_EQ(bar->Max(), 1.0f);
    test::LogCapture logs;
    // The steps run in order on one bar, each starting from the state the last one left. The width
    // is 400 * value / maximum, held to 400: 2.5 of 10 gives 100, and 4 of 2 gives 400. The text
    // drops fractions, so 2.5 reads 2 and a maximum of 0.5 reads 0. SetValue clamps to the range
    // from 0 to the maximum and takes NaN as 0.
    const struct {
        bool max;
        float arg, value, width;
        const char* text;
    } steps[] = {
        {true, 10, 0, 0, "0/10"},    {false, 2.5f, 2.5f, 100, "2/10"},
        {true, 5, 2.5f, 200, "2/5"}, {false, 7, 5, 400, "5/5"},
        {false, -3, 0, 0, "0/5"},    {true, 0.5f, 0, 0, "0/0"},
        {true, 10, 0, 0, "0/10"},    {false, 4, 4, 160, "4/10"},
        {true, 2, 4, 400, "4/2"},  // the value is not clamped again
        {true, 0, 4, 400, "4/2"},  // refused: the bar keeps its last maximum
        {true, -1, 4, 400, "4/2"},   {true, NAN, 4, 400, "4/2"},
        {false, NAN, 0, 0, "0/2"},
    };
    for (const auto& s : steps) {
        if (s.max) {
            bar->SetMax(s.arg);
        } else {
            bar->SetValue(s.arg);
        }
        EXPECT_FLOAT_EQ(bar->Value(), s.value) << s.arg;
        EXPECT_FLOAT_EQ(fill->Width(), s.width) << s.arg;
        EXPECT_FLOAT_EQ(fill->Height(), 40.0f) << s.arg;
        EXPECT_EQ(text->GetText(), s.text) << s.arg;
    }
    EXPECT_FLOAT_EQ(bar->Max(), 2.0f);
    // One warning for each refused maximum: 0, -1 and NaN. Clamped values and the NaN value log
    // none.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 3u);
}

// Left and Right mark where the handle rests, at -50 and 50. The handle and the off image take no
// raycasts, so a click on them reaches the switch's own image.
constexpr const char* kSwitch = R"({"name": "Switch", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [200, 80]}}, {"type": "Image"}, {"type": "Button"},
  {"type": "SliderButton", "references": {"handler": "Handle", "closeImg": "Off", "leftPos": "Left", "rightPos": "Right"}}],
 "children": [
  {"name": "Left", "transform": {"position": [-50, 0, 0]}},
  {"name": "Right", "transform": {"position": [50, 0, 0]}},
  {"name": "Off", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [200, 80]}}, {"type": "Image", "properties": {"raycastTarget": false}}]},
  {"name": "Handle", "components": [{"type": "RectTransform", "properties": {"sizeDelta": [60, 60], "anchoredPosition": [-50, 0]}}, {"type": "Image", "properties": {"raycastTarget": false}}]}]})";

TEST_F(Controls, TheSwitchSlidesThenReportsItsNewState) {
    engine::Node* node = Place(kSwitch);
    auto* toggle = node->GetComponent<SliderButton>();
    engine::Node* handle = node->Find("Handle");
    engine::Node* off = node->Find("Off");
    std::vector<bool> reported;
    toggle->onValueChanged = [&](bool on) { reported.push_back(on); };

    // From code: placed at once, nothing reported.
    toggle->SetIsOn(true);
    EXPECT_EQ(handle->LocalPosition().x, 50.0f);
    EXPECT_FALSE(off->ActiveSelf());
    toggle->SetIsOn(false);
    EXPECT_EQ(handle->LocalPosition().x, -50.0f);
    EXPECT_TRUE(off->ActiveSelf());
    // Without a slide there is no fade either: the off image must be fully opaque straight away.
    EXPECT_EQ(off->GetComponent<engine::Image>()->GetColor(), engine::Color::White());
    EXPECT_TRUE(reported.empty());

    // A click while off: the state flips when the handle arrives.
    test::PointerDriver pointer;
    pointer.ClickOn(*node);
    // The click only starts the slide. IsOn keeps the old state on the way, so code reading it
    // before the callback still sees off.
    EXPECT_FALSE(toggle->IsOn());
    engine_->AdvanceSeconds(0.05);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(reported.empty());
    // 0.15 s since the click, by which time the handle has arrived and the state and callback
    // follow.
    engine_->AdvanceSeconds(0.1);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(handle->LocalPosition().x, 50.0f);
    EXPECT_FALSE(off->ActiveSelf());

    // A click while on: the off image shows at once, fading in.
    pointer.ClickOn(*node);
    EXPECT_TRUE(off->ActiveSelf());
    // The image is active from the click on but begins transparent, reaching full alpha by the end
    // of the slide.
    EXPECT_FLOAT_EQ(off->GetComponent<engine::Image>()->Alpha(), 0.0f);
    engine_->AdvanceSeconds(0.15);
    EXPECT_FLOAT_EQ(off->GetComponent<engine::Image>()->Alpha(), 1.0f);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

constexpr const char* kLongTouch = R"({"name": "Info", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [100, 100]}}, {"type": "Image"},
  {"type": "LongTouchButton", "properties": {"longTouchTime": 0.5}}]})";

TEST_F(Controls, ALongTouchFiresOnceAfterItsTimeInGameTime) {
    engine::Node* node = Place(kLongTouch);
    auto* button = node->GetComponent<LongTouchButton>();
    int fired = 0;
    button->AddListener([&] { ++fired; });
    test::PointerDriver pointer;
    // What counts is held * timeScale against the template's 0.5 s: 0.4 falls short, 0.5 just
    // reaches it, 1.0 at scale 0 stays at 0, and 0.3 at scale 2 makes 0.6.
    const struct {
        double held;  // real seconds
        float timeScale;
        int fires;
    } cases[] = {
        {0.4, 1.0f, 0}, {0.5, 1.0f, 1}, {3.0, 1.0f, 1},  // holding on does not repeat
        {1.0, 0.0f, 0},                                  // a paused game holds the press
        {0.3, 2.0f, 1},                                  // a faster game fires sooner
    };
    for (const auto& c : cases) {
        fired = 0;
        engine::Time::SetTimeScale(c.timeScale);
        pointer.PressOn(*node);
        engine_->AdvanceSeconds(c.held);
        pointer.ReleaseOn(*node);
        // Catches a press that goes on counting after its release, as the 0.4 s one would then
        // fire.
        engine_->AdvanceSeconds(1.0);  // after the release nothing more fires
        EXPECT_EQ(fired, c.fires) << c.held << " s at scale " << c.timeScale;
    }
}

TEST_F(Controls, ALongTouchRunsItsListenersInTheirOrderAndOneAddedTwiceTwice) {
    engine::Node* node = Place(kLongTouch);
    auto* button = node->GetComponent<LongTouchButton>();
    std::vector<std::string> heard;
    // Kept in a variable so that the same callable can be added twice; the list does not merge
    // duplicates.
    const std::function<void()> first = [&] { heard.push_back("first"); };
    button->AddListener(first);
    button->AddListener([&] { heard.push_back("second"); });
    button->AddListener(first);
    EXPECT_EQ(button->ListenerCount(), 3u);
    test::PointerDriver pointer;
    pointer.PressOn(*node);
    engine_->AdvanceSeconds(0.6);
    pointer.ReleaseOn(*node);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first"})) << "one press fires each once";
}

TEST_F(Controls, ALongTouchWithoutListenersWaitsForOne) {
    engine::Node* node = Place(kLongTouch);
    auto* button = node->GetComponent<LongTouchButton>();
    int fired = 0;
    // The ids are kept to be used after the listeners have been cleared.
    const int one = button->OnLongTouch().AddListener([&] { ++fired; });
    const int ten = button->OnLongTouch().AddListener([&] { fired += 10; });  // every listener runs, in order
    test::PointerDriver pointer;
    pointer.PressOn(*node);
    engine_->AdvanceSeconds(0.2);
    // Cleared 0.2 s into the press, before it is due, so the time runs out with nobody to call.
    button->RemoveAllListeners();
    EXPECT_EQ(button->ListenerCount(), 0u);
    engine_->AdvanceSeconds(1.0);
    EXPECT_EQ(fired, 0);
    // An overdue press with no listeners is not used up. It stays pending, and a listener added
    // later is called on the next frame.
    EXPECT_TRUE(button->Pressed());
    button->OnLongTouch().AddListener([&] { ++fired; });
    // A binding that still holds the id of a listener the clear took off removes nothing else.
    button->OnLongTouch().RemoveListener(one);
    // This works only if ids are not handed out again after a clear; a reused one would take off
    // the new listener.
    button->OnLongTouch().RemoveListener(ten);
    engine_->AdvanceFrames(1);
    // Exactly 1: the new listener ran once, and the cleared one that adds 10 did not.
    EXPECT_EQ(fired, 1);
    // Firing ends the press although the pointer is still down, which is why holding on does not
    // repeat it.
    EXPECT_FALSE(button->Pressed());
    pointer.ReleaseOn(*node);
}

// The effect scales Body, not the button's own node. Its starting scale of 1.2 tells a return to 1
// from a return to the template's scale.
constexpr const char* kPressEffect = R"({"name": "Buy", "components": [
  {"type": "RectTransform", "properties": {"sizeDelta": [200, 100]}}, {"type": "Image"}, {"type": "Button"},
  {"type": "UIButtonEffect", "references": {"Target": "Body"}}],
 "children": [{"name": "Body", "transform": {"scale": [1.2, 1.2, 1.2]}}]})";

TEST_F(Controls, APressedButtonShrinksAndSpringsBackToOne) {
    engine::Node* node = Place(kPressEffect);
    engine::Node* body = node->Find("Body");
    test::PointerDriver pointer;
    pointer.PressOn(*node);
    engine_->AdvanceSeconds(0.2);
    EXPECT_NEAR(body->LocalScale().x, 0.9f, 1e-5f);
    pointer.Move({0, 0});  // the release counts even off the button
    pointer.Release({0, 0});
    engine_->AdvanceSeconds(0.2);
    EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-5f);  // not the template's 1.2

    // Released half way: the growth starts where the shrink stopped and still takes 0.1 s.
    pointer.PressOn(*node);
    // Half of the 0.1 s shrink, so the scale is caught between 1 and 0.9.
    engine_->AdvanceSeconds(0.05);
    const float halfWay = body->LocalScale().x;
    EXPECT_GT(halfWay, 0.9f);
    EXPECT_LT(halfWay, 1.0f);
    pointer.ReleaseOn(*node);
    engine_->AdvanceSeconds(0.05);
    EXPECT_LT(body->LocalScale().x, 1.0f);
    // 0.13 s since the release, just past the 0.1 s the growth takes.
    engine_->AdvanceSeconds(0.08);
    EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(Controls, ThePressEffectOfADisabledButtonAndOtherTweens) {
    engine::Node* node = Place(kPressEffect);
    engine::Node* body = node->Find("Body");
    node->GetComponent<engine::Button>()->SetInteractable(false);
    test::PointerDriver pointer;
    pointer.PressOn(*node);
    engine_->AdvanceSeconds(0.2);
    // A button that is not interactable ignores the press, so the template's scale is untouched.
    EXPECT_NEAR(body->LocalScale().x, 1.2f, 1e-5f);
    pointer.ReleaseOn(*node);
    engine_->AdvanceSeconds(0.2);
    EXPECT_NEAR(body->LocalScale().x, 1.0f, 1e-5f);  // the release still restores 1

    // A screen's move of the target stops, unfinished, at the next press.
    node->GetComponent<engine::Button>()->SetInteractable(true);
    // A one-second move on the same node that the effect scales, so both tweens share a target.
    engine::Tweens::LocalMove(*body, {100, 0, 0}, 1.0f);
    engine_->AdvanceSeconds(0.1);
    pointer.PressOn(*node);
    // Read right after the press, before any frame, so later movement would show as a difference.
    const float stoppedAt = body->LocalPosition().x;
    engine_->AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(body->LocalPosition().x, stoppedAt);
    // The move was cut off where it stood, not jumped to its end at 100.
    EXPECT_LT(stoppedAt, 100.0f);
    pointer.ReleaseOn(*node);
}

}  // namespace
}  // namespace quillfen
