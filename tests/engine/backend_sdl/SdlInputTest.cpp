// SDL's window coordinates (y down, window units) become engine screen
// pixels (y up, drawing pixels), also when the drawing area is larger than
// the window (high-density screens); fingers get small ids.
#include <gtest/gtest.h>

#include "engine/backend_sdl/SdlInput.h"
#include "engine/input/Input.h"

namespace quillfen::test {
namespace {

using namespace engine;

// A point stands for the centre of its window unit, so half a unit is added before scaling and
// flipping. With a 640x360 window on 1280x720 pixels, (320, 180) gives x = 320.5 * 2 = 641 and y =
// 720 - 180.5 * 2 = 359.
TEST(SdlInputTest, WindowPointsAreScaledAndFlipped) {
    struct Case {
        int ww, wh, pw, ph, x, y;
        Vector2 expected;
    } cases[] = {
        {640, 360, 640, 360, 0, 0, {0.5f, 359.5f}},
        {640, 360, 640, 360, 639, 359, {639.5f, 0.5f}},
        {640, 360, 1280, 720, 0, 0, {1.0f, 719.0f}},
        {640, 360, 1280, 720, 320, 180, {641.0f, 359.0f}},
    };
    for (const Case& c : cases) {
        SdlInput input;
        input.SetSizes(c.ww, c.wh, c.pw, c.ph);
        const Vector2 p = input.WindowToScreen(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
    SdlInput input;
    input.SetSizes(100, 50, 200, 100);
    // Touches arrive as fractions of the window and get no half-unit offset: 0.25 of 200 pixels is
    // 50, and 0 from the top is y = 100.
    EXPECT_EQ(input.TouchToScreen(0.25f, 0.0f), (Vector2{50, 100}));
    EXPECT_EQ(input.TouchToScreen(1.5f, 2.0f), (Vector2{200, 0}));  // outside the window: at its edge
}

TEST(SdlInputTest, FingersTakeTheLowestFreeIdAndTouchMiceAreDropped) {
    // Input is shared by the whole process, so events left from elsewhere would spoil the pending
    // count below.
    Input::Reset();
    SdlInput input;
    input.SetSizes(100, 100, 100, 100);
    auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = 0.5f;
        e.tfinger.y = 0.5f;
        return e;
    };
    EXPECT_TRUE(input.Handle(finger(SDL_FINGERDOWN, 9001)));
    EXPECT_TRUE(input.Handle(finger(SDL_FINGERDOWN, 42)));
    EXPECT_TRUE(input.Handle(finger(SDL_FINGERUP, 9001)));
    // 9001 held id 0 and 42 still holds id 1; the lift freed 0, so this finger gets 0 and not 2.
    EXPECT_TRUE(input.Handle(finger(SDL_FINGERDOWN, 7)));    // takes id 0 again
    EXPECT_TRUE(input.Handle(finger(SDL_FINGERMOTION, 5)));  // never went down: ignored
    // SDL can mirror a touch as a mouse event carrying this id. Handle reports it as taken but
    // queues nothing, otherwise one tap would arrive twice.
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(input.Handle(fromTouch));
    // Six events were handled, but only down, down, up and down were queued.
    EXPECT_EQ(Input::Pending(), 4u);

    struct Recorder : PointerReceiver {
        std::vector<PointerEvent> events;
        void OnPointerEvent(const PointerEvent& e) override { events.push_back(e); }
    } recorder;
    Input::SetReceiver(&recorder);
    Input::Deliver();
    ASSERT_EQ(recorder.events.size(), 4u);
    EXPECT_EQ(recorder.events[0].pointerId, 0);
    EXPECT_EQ(recorder.events[1].pointerId, 1);
    EXPECT_EQ(recorder.events[2].type, PointerEventType::Up);
    EXPECT_EQ(recorder.events[2].pointerId, 0);
    EXPECT_EQ(recorder.events[3].type, PointerEventType::Down);
    EXPECT_EQ(recorder.events[3].pointerId, 0);
    // The recorder lives on this stack frame, so Input must let go of it before the test returns.
    Input::ClearReceiver(&recorder);
    Input::Reset();
}

}  // namespace
}  // namespace quillfen::test
