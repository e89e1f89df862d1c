// The window as the engine's backend: world passes drawn through the main
// camera below the UI, mouse and touch reaching UI handlers with SDL's y
// flipped, resizing reaching the canvases, and closing the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend_sdl/CanvasScreen.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/SdlWindowFixture.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::test {
namespace {

using namespace engine;

class SdlWindowTest : public SdlWindowFixture {};

TEST_F(SdlWindowTest, WorldPassDrawsThroughTheMainCameraBelowTheUi) {
    Node* eye = scene_->CreateRoot("Camera");
    eye->SetTag(std::string(Camera::kMainCameraTag));
    eye->SetPosition({0, 8, -8});
    eye->LookAt({0, 0, 0});
    eye->AddComponent<Camera>();
    struct Cell {
        Node* node;
        Color color;
    };
    std::vector<Cell> cells;
    const Color colors[] = {Color::Red(), Color::Green(), Color(0, 0, 1, 1)};
    for (int i = 0; i < 3; ++i) {
        Node* n = scene_->CreateRoot("Cell" + std::to_string(i));
        n->SetPosition({static_cast<float>(i - 1) * 2.5f, 0, 0});
        cells.push_back({n, colors[i]});
    }
    Node* role = scene_->CreateRoot("Role");
    role->SetPosition({0, 0, 3});
    WorldPasses::Add([&](WorldPainter& painter) {
        for (const Cell& c : cells) painter.GroundQuad(c.node->Position(), {2, 2}, c.color);
        painter.Billboard(role->Position(), {1, 2}, Color::White(), {}, {0.5f, 0.0f}, 1);
        painter.GroundQuad({0, 0, -3}, {2, 2}, Color::White(), {"Common", "icon_gem"});
    });
    // A UI image over the green cell's centre must cover it.
    Node* canvas = scene_->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    Camera* camera = eye->GetComponent<Camera>();
    const Vector3 green = camera->WorldToScreenPoint(cells[1].node->Position());
    Node* cover = canvas->CreateChild("Cover");
    auto* rt = cover->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({10, 10});
    rt->SetAnchoredPosition({green.x, green.y});
    cover->AddComponent<Image>()->SetColor(Color(1, 1, 0, 1));

    const RgbaImage frame = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) frame.SavePng(std::string(dir) + "/world-pass.png");
    const Vector3 red = camera->WorldToScreenPoint(cells[0].node->Position());
    const Vector3 blue = camera->WorldToScreenPoint(cells[2].node->Position());
    EXPECT_GE(frame.CountNear({red.x - 3, red.y - 3, 6, 6}, {255, 0, 0, 255}, 4), 36);
    EXPECT_GE(frame.CountNear({blue.x - 3, blue.y - 3, 6, 6}, {0, 0, 255, 255}, 4), 36);
    EXPECT_GE(frame.CountNear({green.x - 3, green.y - 3, 6, 6}, {255, 255, 0, 255}, 4), 36);
    EXPECT_GT(frame.CountNear({green.x + 8, green.y - 2, 4, 4}, {0, 255, 0, 255}, 4), 0);
    // The sprite quad shows its atlas texture: many coloured pixels, neither the black background nor
    // plain white, inside the quad (whichever art the build packed for the sprite).
    const Vector3 nearCorner = camera->WorldToScreenPoint({-0.9f, 0, -3.9f});
    const Vector3 farCorner = camera->WorldToScreenPoint({0.9f, 0, -2.1f});
    int coloured = 0;
    int inside = 0;
    for (float y = std::min(nearCorner.y, farCorner.y); y < std::max(nearCorner.y, farCorner.y); y += 1.0f) {
        for (float x = std::min(nearCorner.x, farCorner.x); x < std::max(nearCorner.x, farCorner.x); x += 1.0f) {
            const Rgba8 texel = frame.AtScreen(x, y);
            ++inside;
            coloured += std::abs(texel.r - texel.g) + std::abs(texel.g - texel.b) > 20 ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_GT(coloured * 5, inside);
    // The billboard stands up from its anchor: white just above the anchor point.
    const Vector3 foot = camera->WorldToScreenPoint(role->Position() + Vector3{0, 0.5f, 0});
    EXPECT_GE(frame.CountNear({foot.x - 2, foot.y - 2, 4, 4}, {255, 255, 255, 255}, 4), 16);
}

TEST_F(SdlWindowTest, WorldPassNeedsAMainCamera) {
    int runs = 0;
    WorldPasses::Add([&](WorldPainter& painter) {
        ++runs;
        painter.GroundQuad({0, 0, 0}, {100, 100}, Color::Red());
    });
    const RgbaImage frame = RenderFrame();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(frame.CountDifferent({0, 0, kWidth, kHeight}, {0, 0, 0, 255}, 4), 0);
}

TEST_F(SdlWindowTest, AFrameThatDrawsWhatTheWindowShowsIsNotDrawnAgain) {
    Node* canvas = scene_->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    Node* box = canvas->CreateChild("Box");
    auto* rt = box->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({100, 100});
    Image* image = box->AddComponent<Image>();
    image->SetColor(Color::Red());
    // The window's first frames draw (it was just shown).
    for (int i = 0; i < 3; ++i) RunFrame();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    float quadX = 0.0f;
    bool worldPass = false;
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, false},
        {"nothing changed again", [] {}, false},
        {"a colour changed", [&] { image->SetColor(Color::Green()); }, true},
        {"the same colour set again", [&] { image->SetColor(Color::Green()); }, false},
        {"a node moved", [&] { rt->SetAnchoredPosition({120, 100}); }, true},
        {"a world pass added", [&] {
             worldPass = true;
             WorldPasses::Add([&](WorldPainter& painter) {
                 painter.GroundQuad({quadX, 0, 0}, {2, 2}, Color::White());
             });
         }, false /* no main camera: nothing of the world shows */},
        {"the node hidden", [&] { box->SetActive(false); }, true},
        {"the window asked to draw", [&] { window_->RequestRedraw(); }, true},
    };
    for (const Step& step : steps) {
        const long drawn = window_->FramesDrawn();
        const long skipped = window_->FramesSkipped();
        step.change();
        RunFrame();
        EXPECT_EQ(window_->FramesDrawn() - drawn, step.drawn ? 1 : 0) << step.what;
        EXPECT_EQ(window_->FramesSkipped() - skipped, step.drawn ? 0 : 1) << step.what;
    }
    EXPECT_TRUE(worldPass);
    // A capture always draws, and shows the frame as it stands.
    box->SetActive(true);
    RunFrame();
    const long drawn = window_->FramesDrawn();
    const RgbaImage frame = RenderFrame();
    EXPECT_EQ(window_->FramesDrawn() - drawn, 1);
    EXPECT_GE(frame.CountNear({105, 85, 30, 30}, {0, 255, 0, 255}, 4), 800);
}

SDL_Event MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = 0;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(SdlWindowTest, MouseAndTouchReachUiHandlersWithYFlipped) {
    scene_->CreateRoot("EventSystem")->AddComponent<EventSystem>();
    Node* canvas = scene_->CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    auto log = std::make_shared<std::vector<std::string>>();
    // Two buttons: one near the bottom of the window, one near the top.
    for (const auto& [name, y] : {std::pair{"Low", 20.0f}, {"High", 340.0f}}) {
        Node* n = canvas->CreateChild(name);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({40, 20});
        rt->SetAnchoredPosition({50, y});
        n->AddComponent<Image>();
        n->AddComponent<PointerRecorder>(log);
    }
    RunFrame();
    // SDL's row 340 (counted from the top) is 20 px above the bottom.
    SDL_Event down = MouseButton(true, 50, 340);
    SDL_Event up = MouseButton(false, 50, 340);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    RunFrame();
    EXPECT_NEAR(Input::MousePosition().x, 50.5f, 0.01f);
    EXPECT_NEAR(Input::MousePosition().y, 19.5f, 0.01f);
    const std::vector<std::string> mouse(log->begin(), log->end());
    EXPECT_NE(std::find(mouse.begin(), mouse.end(), "Low:Click"), mouse.end());
    EXPECT_EQ(std::count_if(mouse.begin(), mouse.end(), [](const std::string& s) { return s.starts_with("High"); }), 0);

    // A press that moves past the drag threshold drags; SDL's motion rows are flipped too.
    log->clear();
    SDL_Event press = MouseButton(true, 50, 340);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 300;
    SDL_Event release = MouseButton(false, 50, 300);
    SDL_PushEvent(&press);
    SDL_PushEvent(&move);
    SDL_PushEvent(&release);
    RunFrame();
    EXPECT_NEAR(Input::MousePosition().y, 59.5f, 0.01f);
    EXPECT_NE(std::find(log->begin(), log->end(), "Low:BeginDrag"), log->end());
    EXPECT_NE(std::find(log->begin(), log->end(), "Low:EndDrag"), log->end());
    EXPECT_EQ(std::find(log->begin(), log->end(), "Low:Click"), log->end());

    log->clear();
    // A finger near the top of the window (y = 20 / 360 from the top).
    SDL_Event touchDown = Finger(SDL_FINGERDOWN, 77, 50.0f / kWidth, 20.0f / kHeight);
    SDL_Event touchUp = Finger(SDL_FINGERUP, 77, 50.0f / kWidth, 20.0f / kHeight);
    SDL_PushEvent(&touchDown);
    SDL_PushEvent(&touchUp);
    RunFrame();
    EXPECT_NE(std::find(log->begin(), log->end(), "High:Down"), log->end());
    EXPECT_NE(std::find(log->begin(), log->end(), "High:Click"), log->end());
    EXPECT_EQ(std::count_if(log->begin(), log->end(), [](const std::string& s) { return s.starts_with("Low"); }), 0);
}

TEST_F(SdlWindowTest, ResizeReachesTheCanvasesAndClosingAsksToQuit) {
    SDL_SetWindowSize(window_->Window(), 800, 450);
    for (int i = 0; i < 20 && window_->GetScreenSize().width != 800; ++i) {
        SDL_Delay(10);
        RunFrame();
    }
    EXPECT_EQ(window_->GetScreenSize(), (PixelExtent{800, 450}));
    EXPECT_EQ(engine_->Screen(), (PixelExtent{800, 450}));
    float w = 0, h = 0;
    CanvasScreen::Get(w, h);
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 450.0f);
    EXPECT_EQ(RenderFrame().Width(), 800);

    EXPECT_FALSE(window_->QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(window_->Window());
    SDL_PushEvent(&close);
    RunFrame();
    EXPECT_TRUE(window_->QuitRequested());
}

// The window's OpenGL drawing buffer has no depth or stencil: SDL asks for a depth buffer unless told, and
// with one Mesa's software rasterizer leaves its fast path for plain rectangles.
class SdlWindowOnOpenGlTest : public SdlEitherRendererFixture {};

TEST_P(SdlWindowOnOpenGlTest, TheDrawingBufferHasNoDepthOrStencil) {
    if (renderer_ != "opengl") GTEST_SKIP() << "renderer " << renderer_;
    RenderFrame();
    // Asked of the renderer's own context, current after its frame (SDL's attribute query goes through a
    // framebuffer query the default framebuffer refuses here).
    using GetIntegerv = void (*)(unsigned, int*);
    const auto getIntegerv = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getIntegerv, nullptr);
    ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
    constexpr unsigned kDepthBits = 0x0D56, kStencilBits = 0x0D57;
    int depth = -1, stencil = -1;
    getIntegerv(kDepthBits, &depth);
    getIntegerv(kStencilBits, &stencil);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

INSTANTIATE_TEST_SUITE_P(OpenGl, SdlWindowOnOpenGlTest, ::testing::Values(false));

}  // namespace
}  // namespace quillfen::test
