/*
 * Checks that Input holds pushed mouse, touch and text events until the Input phase of FrameTasks
 * runs, and then hands them in order to the registered receiver. Recorder turns each callback into
 * a short string, so a test can compare a whole sequence at once. Input is static state, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameTasks.h"
#include "engine/input/Input.h"
#include "tests/support/LogCapture.h"

namespace quillfen::engine {
namespace {

struct Recorder : PointerReceiver {
    std::vector<std::string> seen;
    bool throwOnDown = false;
    void BeginInputFrame() override { seen.push_back("frame"); }
    void OnPointerEvent(const PointerEvent& e) override {
        // The mouse arrives with pointer id -1 and a touch with its finger id, so finger 3 landing
        // reads "3:down". A canceled touch comes in as Up and reads "3:up".
        seen.push_back(std::to_string(e.pointerId) + (e.type == PointerEventType::Down ? ":down"
                                                      : e.type == PointerEventType::Up ? ":up"
                                                                                       : ":move"));
        // Thrown after the event is noted, so a failed press still shows in seen.
        if (throwOnDown && e.type == PointerEventType::Down) throw std::runtime_error("handler broke");
    }
    void OnTextInput(std::string_view t) override { seen.push_back("text:" + std::string(t)); }
    void OnEditKey(EditKey) override { seen.push_back("key"); }
};

class InputQueue : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Input::SetReceiver(&receiver);
        Input::InstallFrameTask();
    }
    void TearDown() override {
        // Input holds a plain pointer to receiver, so it must let go before the fixture is
        // destroyed.
        Input::ClearReceiver(&receiver);
        Input::RemoveFrameTask();
        Input::Reset();
    }
    // Runs a single phase, which lets a test decide exactly when the queue is emptied.
    void RunPhase(FramePhase phase) { FrameTasks::Run(phase, {0.016f, 0.016f, 0.0, 1}); }
    Recorder receiver;
};

TEST_F(InputQueue, EventsWaitForTheInputPhaseAndKeepTheirOrder) {
    Input::PushMouseMove({1, 2});
    Input::PushMouseButton(true, {1, 2});
    Input::PushTouch(3, TouchPhase::Began, {5, 5});
    Input::PushText("ab");
    Input::PushTouch(3, TouchPhase::Canceled, {5, 5});
    RunPhase(FramePhase::Update);
    EXPECT_TRUE(receiver.seen.empty());
    RunPhase(FramePhase::Input);
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"frame", "-1:move", "-1:down", "3:down", "text:ab", "3:up"}));
    EXPECT_EQ(Input::Pending(), 0u);
}

TEST_F(InputQueue, RefusesBadInputWithoutLosingTheRest) {
    test::LogCapture logs;
    Input::PushMouseMove({std::nanf(""), 0});
    Input::PushTouch(-4, TouchPhase::Began, {0, 0});
    Input::PushText("ok\xc0\xafyes\x01");  // an overlong encoding and a control character
    // Nothing is left once the bad byte is dropped, so no text event may arrive at all.
    Input::PushText("\xff");
    // A three-byte over-long form, a surrogate, a value past U+10FFFF, a sequence cut short: no byte of them is text.
    Input::PushText(
        "a\xe0\x80\xaf"
        "b\xed\xa0\x80"
        "c\xf4\x90\x80\x80"
        "d\xe4\xbd");
    RunPhase(FramePhase::Input);
    EXPECT_EQ(receiver.seen, (std::vector<std::string>{"frame", "text:okyes", "text:abcd"}));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);
}

TEST_F(InputQueue, AThrowingReceiverIsLoggedAndLaterEventsStillArrive) {
    test::LogCapture logs;
    receiver.throwOnDown = true;
    Input::PushMouseButton(true, {0, 0});
    Input::PushMouseButton(false, {0, 0});
    RunPhase(FramePhase::Input);
    EXPECT_EQ(receiver.seen.back(), "-1:up");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "handler broke"));
    // The button state is kept up to date even though the receiver threw on the press.
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_TRUE(Input::GetMouseButtonDown()) << "both happened in this frame";
}

TEST_F(InputQueue, TheFirstFingerIsThePrimaryPointer) {
    Input::PushTouch(0, TouchPhase::Began, {10, 10});
    Input::PushTouch(1, TouchPhase::Began, {90, 90});
    Input::PushTouch(1, TouchPhase::Moved, {80, 80});
    RunPhase(FramePhase::Input);
    // Finger 1 has moved to {80, 80}, yet the position stays with finger 0.
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10}));
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::PushTouch(0, TouchPhase::Ended, {10, 10});
    RunPhase(FramePhase::Input);
    // Finger 1 is still down but does not inherit the button when the primary finger lifts.
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
}  // namespace quillfen::engine
