// The window draws again only where a frame changed when its buffer still holds the frame before, and the
// pixels come out the same as the frame drawn whole: on SDL's CPU renderer and on the game's OpenGL renderer
// (under the offscreen driver, whose pixel buffer keeps what was drawn). A frame of sprites, plain quads,
// a text and a mask changes step by step; each step is read back as drawn, then drawn whole (a capture
// draws whole) and compared pixel for pixel. A buffer of unknown age and a resize draw whole. The rectangles
// started from the backdrop of a board that stays the same are checked the same way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend_sdl/SdlCanvasRenderer.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScopedEnv.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using namespace engine;

const SpriteRef kOpaqueSprite{"Battle", "board_cell_player"};
const SpriteRef kClearEdgedSprite{"Role", "icon_DwarfWarrior"};

Text* AddText(Node* parent, const std::string& name, Rect screen, const std::string& text) {
    auto* t = AddRect(parent, name, screen)->AddComponent<Text>();
    t->SetFont("Fonts/font_eu");
    t->SetFontSize(24);
    t->SetText(text);
    return t;
}

class SdlDrawOnlyWhatChangedTest : public SdlEitherRendererFixture {
protected:
    // A board of opaque tiles, roles with clear edges standing over them, a translucent panel with a text
    // over part of the board, and a mask holding a bar.
    void BuildFrame() {
        for (int i = 0; i < 6; ++i) {
            AddImage(canvas_, "Tile" + std::to_string(i), {40.0f + 70.0f * static_cast<float>(i), 60, 64, 64},
                     Color::White(), kOpaqueSprite);
        }
        role_ = AddImage(canvas_, "Role", {50, 70, 48, 48}, Color::White(), kClearEdgedSprite);
        AddImage(canvas_, "Other", {260, 80, 48, 48}, Color::White(), kClearEdgedSprite);
        glass_ = AddImage(canvas_, "Glass", {30, 100, 220, 60}, Color(0.2f, 0.3f, 0.8f, 0.6f));
        label_ = AddText(canvas_, "Label", {40, 110, 200, 40}, "Round 1");
        mask_ = AddRect(canvas_, "Mask", {400, 250, 120, 30});
        mask_->AddComponent<RectMask2D>();
        AddImage(mask_, "Bar", {0, 0, 200, 30}, Color(0.9f, 0.2f, 0.2f, 0.9f));
        AddImage(canvas_, "TopBar", {0, 320, static_cast<float>(kWidth), 40}, Color(0.1f, 0.1f, 0.15f, 1));
    }

    Image* role_ = nullptr;
    Image* glass_ = nullptr;
    Text* label_ = nullptr;
    Node* mask_ = nullptr;
    Node* added_ = nullptr;
};

TEST_P(SdlDrawOnlyWhatChangedTest, FramesDrawnWhereTheyChangedMatchWholeFrames) {
    SCOPED_TRACE("renderer " + renderer_ + ", buffer: " + SdlBackend::NameOf(window_->AgeSource()));
    ASSERT_NE(window_->AgeSource(), SdlBackend::BufferAgeSource::Unknown);
    BuildFrame();
    RenderFrame();
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"a role moves a fraction of a pixel",
         [&] { role_->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({80.4f, 94.3f}); }},
        {"a role moves under the translucent panel",
         [&] { role_->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({120.0f, 120.0f}); }},
        {"a piece appears between others",
         [&] { added_ = &AddImage(canvas_, "Number", {150, 90, 80, 50}, Color(1, 1, 0, 0.7f))->GetNode(); }},
        {"the panel's text changes", [&] { label_->SetText("Round 12"); }},
        {"a piece disappears", [&] { added_->SetActive(false); }},
        {"a translucent panel changes colour", [&] { glass_->SetColor(Color(0.8f, 0.3f, 0.2f, 0.5f)); }},
        {"a clip changes", [&] { mask_->GetComponent<RectTransform>()->SetSizeDelta({70, 30}); }},
        {"two pieces far apart change at once",
         [&] {
             role_->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({60.0f, 300.0f});
             mask_->GetComponent<RectTransform>()->SetSizeDelta({110, 30});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        RunFrame();
        const SdlCanvasRenderer::Stats drawn = window_->LastFrameStats();
        const RgbaImage onlyChanged = window_->ReadPixels();
        const RgbaImage whole = RenderFrame();
        EXPECT_TRUE(window_->LastFrameStats().whole) << "a capture draws whole";
        EXPECT_FALSE(drawn.whole);
        EXPECT_GT(drawn.rects, 0);
        EXPECT_LT(drawn.drawnPixels, static_cast<long>(kWidth) * kHeight);
        EXPECT_EQ(PixelDifferences(onlyChanged, whole), "");
    }
}

// What the window's buffer holds decides: an unknown age, or an age past the frames the renderer remembers,
// draws the whole frame; the age of the last frame draws only where it changed.
TEST_P(SdlDrawOnlyWhatChangedTest, OnlyAKnownAgeDrawsLessThanTheWholeFrame) {
    BuildFrame();
    RunFrame();
    SdlTextCache texts(window_->Renderer());
    SdlCanvasRenderer canvas(window_->Renderer(), window_->Atlases(), texts);
    canvas.SetTargetSize(kWidth, kHeight);
    const SDL_Color black{0, 0, 0, 255};
    struct Case {
        int age;
        bool whole;
    };
    const std::vector<Case> cases = {{0, true}, {1, false}, {2, false}, {FramePlanner::kMaxAge + 1, true}};
    canvas.DrawFrame({}, DrawList::Collect(), black, 0);
    ASSERT_TRUE(canvas.GetStats().whole) << "the first frame";
    float x = 80.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age));
        x += 3.0f;
        role_->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({x, 94.0f});
        RunFrame();
        canvas.ResetStats();
        canvas.DrawFrame({}, DrawList::Collect(), black, c.age);
        EXPECT_EQ(canvas.GetStats().whole, c.whole);
        EXPECT_GT(canvas.GetStats().changedPixels, 0);
    }
    // A frame drawn step by step is not one the renderer keeps.
    canvas.DrawUi(DrawList::Collect());
    canvas.ResetStats();
    canvas.DrawFrame({}, DrawList::Collect(), black, 1);
    EXPECT_TRUE(canvas.GetStats().whole);
}

TEST_P(SdlDrawOnlyWhatChangedTest, AResizedWindowDrawsWholeThenWhereItChanges) {
    // SDL 2's offscreen driver cannot resize a window's OpenGL surface: it keeps the first size, and the pixels
    // read back beyond it are undefined.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (renderer_ == "opengl" && driver && std::string(driver) == "offscreen") {
        GTEST_SKIP() << "the offscreen driver keeps its OpenGL surface at the window's first size";
    }
    BuildFrame();
    RenderFrame();
    SDL_SetWindowSize(window_->Window(), 800, 450);
    for (int i = 0; i < 20 && window_->GetScreenSize().width != 800; ++i) {
        SDL_Delay(10);
        RunFrame();
    }
    if (window_->GetScreenSize().width != 800) GTEST_SKIP() << "the window did not take the new size";
    // The frame that first drew at the new size.
    EXPECT_TRUE(window_->LastFrameStats().whole);
    role_->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({200.0f, 200.0f});
    RunFrame();
    EXPECT_FALSE(window_->LastFrameStats().whole);
    const RgbaImage onlyChanged = window_->ReadPixels();
    EXPECT_EQ(onlyChanged.Width(), 800);
    EXPECT_EQ(PixelDifferences(onlyChanged, RenderFrame()), "");
}

// A window of the game's proportions about a board: the damage of roles crossing it (merged generously, as
// draws are dear) stays a part of the window, as in the game, and is not drawn whole.
class SdlBackdropTest : public SdlEitherRendererFixture {
protected:
    SdlBackdropTest() {
        width_ = 1280;
        height_ = 720;
    }
};

// The leading pieces that stay the same (a board under moving roles) are drawn once into a backdrop, and the
// rectangles started from it come out as whole frames draw them. A change of one of those pieces, a lost
// target and the backdrop switched off go back to drawing every piece.
TEST_P(SdlBackdropTest, RectanglesStartedFromTheBackdropMatchWholeFrames) {
    SCOPED_TRACE("renderer " + renderer_);
    std::vector<Image*> board;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            board.push_back(AddImage(canvas_, "Cell" + std::to_string(board.size()),
                                     {64.0f * static_cast<float>(x), 64.0f * static_cast<float>(y), 64, 64},
                                     Color::White(), kOpaqueSprite));
        }
    }
    // Marks on the board whose edges fall on pixel centres: drawn into the backdrop, they must cover the same
    // pixels as drawn in the window (a renderer whose targets are stored bottom up rasterizes them mirrored).
    for (int i = 0; i < 4; ++i) {
        AddImage(canvas_, "Mark" + std::to_string(i), {90.5f + 90.0f * static_cast<float>(i), 80.5f, 61, 40},
                 Color(0.6f, 0.2f, 0.2f, 0.9f));
    }
    Image* first = AddImage(canvas_, "RoleA", {40, 40, 120, 120}, Color::White(), kClearEdgedSprite);
    Image* second = AddImage(canvas_, "RoleB", {400, 200, 120, 120}, Color::White(), kClearEdgedSprite);
    AddText(canvas_, "Hits", {250, 20, 200, 40}, "12 hits");
    RenderFrame();
    float x = 0.0f;
    const auto move = [&] {
        x += 2.7f;
        first->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({100.0f + x, 100.0f});
        second->GetNode().GetComponent<RectTransform>()->SetAnchoredPosition({460.0f - x, 260.3f});
    };
    const auto settle = [&] {
        for (int i = 0; i < 2 * FramePlanner::kBackdropSettleFrames; ++i) {
            move();
            RunFrame();
            if (window_->LastFrameStats().backdropDrawn) return true;
        }
        return false;
    };
    ASSERT_TRUE(settle()) << "the board under the moving roles never made a backdrop";
    EXPECT_EQ(window_->LastFrameStats().backdropPieces, static_cast<int>(board.size()) + 4);

    struct Step {
        const char* name;
        std::function<void()> change;
        bool fromBackdrop;
    };
    const std::vector<Step> steps = {
        {"the roles move on", move, true},
        {"and again", move, true},
        {"a cell of the board changes colour",
         [&] {
             move();
             board[3]->SetColor(Color(0.7f, 0.8f, 0.9f, 1.0f));
         },
         false},
        {"the roles move after it", move, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        RunFrame();
        const SdlCanvasRenderer::Stats drawn = window_->LastFrameStats();
        const RgbaImage onlyChanged = window_->ReadPixels();
        EXPECT_FALSE(drawn.whole);
        EXPECT_EQ(drawn.backdropRects > 0, step.fromBackdrop);
        EXPECT_EQ(PixelDifferences(onlyChanged, RenderFrame()), "");
    }

    // The renderer's targets lost: the next frame is drawn whole and the backdrop is not used again until it
    // is drawn again.
    ASSERT_TRUE(settle());
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    move();
    RunFrame();
    EXPECT_TRUE(window_->LastFrameStats().whole);
    move();
    RunFrame();
    EXPECT_EQ(window_->LastFrameStats().backdropRects, 0);
    EXPECT_EQ(PixelDifferences(window_->ReadPixels(), RenderFrame()), "");

    window_->SetKeepBackdrop(false);
    EXPECT_FALSE(settle()) << "switched off";
    EXPECT_EQ(window_->LastFrameStats().backdropRects, 0);
}

const auto kRendererName = [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Software") : std::string("GameRenderer");
};
INSTANTIATE_TEST_SUITE_P(Renderers, SdlDrawOnlyWhatChangedTest, ::testing::Values(true, false), kRendererName);
INSTANTIATE_TEST_SUITE_P(Renderers, SdlBackdropTest, ::testing::Values(true, false), kRendererName);

}  // namespace
}  // namespace quillfen::test
