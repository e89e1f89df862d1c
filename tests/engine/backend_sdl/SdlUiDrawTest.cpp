// The window draws the UI: sprites from the shipped atlases, plain colours,
// texts in both fonts with colour runs, alpha, clip rectangles, filled images
// and custom meshes, each checked in the pixels read back from the window.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using namespace engine;

constexpr Rgba8 kBlack{0, 0, 0, 255};

Text* AddText(Node* parent, const std::string& name, Rect screen, const std::string& font, const std::string& text,
              Color color = Color::White()) {
    auto* t = AddRect(parent, name, screen)->AddComponent<Text>();
    t->SetFont(font);
    t->SetFontSize(28);
    t->SetText(text);
    t->SetColor(color);
    return t;
}

class SdlUiDrawTest : public SdlWindowFixture {
protected:
    void SetUp() override {
        SdlWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<Canvas>();
        Canvas::UpdateCanvases();
    }
    Node* canvas_ = nullptr;
};

TEST_F(SdlUiDrawTest, SpritesColoursAndTextsLandWhereTheLayoutPutsThem) {
    ASSERT_EQ(fonts_, 2) << "both fonts should come from the built bundles";
    AddImage(canvas_, "Red", {40, 40, 100, 60}, Color::Red());
    AddImage(canvas_, "Coin", {200, 40, 64, 64}, Color::White(), {"Common", "icon_coin"});
    AddImage(canvas_, "GrayCoin", {300, 40, 64, 64}, Color::White(), {"Role", "icon_DwarfWarrior"});
    AddText(canvas_, "Latin", {40, 200, 300, 40}, "Fonts/font_eu", "Quillfen Ѫ ắ");
    AddText(canvas_, "Chinese", {40, 260, 200, 60}, "Fonts/font_cn", "游戏开发中");
    AddText(canvas_, "Runs", {360, 200, 260, 40}, "Fonts/font_eu", "<color=#00ff00>GREEN</color> white");

    const RgbaImage frame = RenderFrame();
    // QUILLFEN_SCREENSHOT_DIR keeps the frame as a PNG for a look by eye.
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) frame.SavePng(std::string(dir) + "/ui-draw.png");
    ASSERT_EQ(frame.Width(), kWidth);
    ASSERT_EQ(frame.Height(), kHeight);

    // The plain quad fills its rectangle and nothing around it.
    EXPECT_EQ(frame.CountNear({42, 42, 96, 56}, {255, 0, 0, 255}, 4), 96 * 56);
    EXPECT_EQ(frame.CountDifferent({40, 102, 100, 10}, kBlack, 4), 0);
    EXPECT_EQ(frame.CountDifferent({142, 40, 50, 60}, kBlack, 4), 0);

    // The sprites show their atlas texels where they belong (the atlas is y down, the screen y up):
    // on a grid over the quad, an opaque texel is drawn in its colour and a clear one leaves the
    // background, whichever art the build packed for the sprite.
    for (const auto& [atlas, sprite, x] :
         {std::tuple{"Common", "icon_coin", 200}, {"Role", "icon_DwarfWarrior", 300}}) {
        const RgbaImage image = AtlasSpriteImage(atlas, sprite);
        ASSERT_GT(image.Width(), 0) << sprite;
        int opaque = 0;
        int checked = 0;
        int matching = 0;
        constexpr int kGrid = 8;
        for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
                const float fx = (i + 0.5f) / kGrid;
                const float fy = (j + 0.5f) / kGrid;
                const Rgba8 texel =
                    image.At(static_cast<int>(fx * image.Width()), static_cast<int>(fy * image.Height()));
                if (texel.a != 0 && texel.a != 255) continue;  // blended edges are not checked
                const Rect at{x + fx * 64 - 1.5f, 40 + (1 - fy) * 64 - 1.5f, 3, 3};
                opaque += texel.a == 255 ? 1 : 0;
                ++checked;
                matching += frame.CountNear(at, texel.a == 255 ? texel : kBlack, 10) >= 1 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, kGrid * kGrid / 4) << sprite;
        // A sample on a colour edge may take its neighbour's colour through the filtering.
        EXPECT_GE(matching * 10, checked * 9) << sprite;
    }

    // Texts leave glyph pixels in their rectangles, in both fonts, and the colour run shows.
    EXPECT_GT(frame.CountDifferent({40, 200, 300, 40}, kBlack, 40), 200);
    EXPECT_GT(frame.CountDifferent({40, 260, 200, 60}, kBlack, 40), 300);
    EXPECT_GT(frame.CountNear({360, 200, 260, 40}, {0, 255, 0, 255}, 60), 60);
    EXPECT_GT(frame.CountNear({360, 200, 260, 40}, {255, 255, 255, 255}, 60), 60);
    // Nothing is drawn outside the texts' lines.
    EXPECT_EQ(frame.CountDifferent({40, 320, 580, 40}, kBlack, 4), 0);
}

// A run in a size tag is drawn at its size: twice the size lights about four times the pixels, and its glyphs
// rise above the height the text's own size reaches on the same baseline.
TEST_F(SdlUiDrawTest, SizedRunsAreDrawnAtTheirSize) {
    ASSERT_EQ(fonts_, 2) << "both fonts should come from the built bundles";
    AddText(canvas_, "Plain", {40, 40, 260, 80}, "Fonts/font_eu", "HH");
    AddText(canvas_, "Sized", {340, 40, 260, 80}, "Fonts/font_eu", "<size=56>HH</size>ii");
    const RgbaImage frame = RenderFrame();
    const int plain = frame.CountDifferent({40, 40, 260, 80}, kBlack, 40);
    ASSERT_GT(plain, 50);
    // The sized text's "HH" alone: the small "ii" after it stands right of them.
    const float hh = TextMeasurer::Width("Fonts/font_eu", 56, "HH");
    const int sized = frame.CountDifferent({340, 40, hh, 80}, kBlack, 40);
    EXPECT_GT(sized, 3 * plain);
    EXPECT_LT(sized, 6 * plain);
    EXPECT_GT(frame.CountDifferent({341 + hh, 40, 60, 80}, kBlack, 40), 10) << "the small run shows";
}

TEST_F(SdlUiDrawTest, AlphaGroupsMasksAndGrayMaterial) {
    Node* faded = AddRect(canvas_, "Faded", {0, 0, 640, 360});
    faded->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    faded->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    faded->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage(faded, "HalfWhite", {20, 20, 80, 80}, Color::White());

    Node* mask = AddRect(canvas_, "Viewport", {200, 40, 100, 100});
    mask->AddComponent<RectMask2D>();
    // The content reaches 100 px beyond the viewport on every side; only the inside shows.
    Node* content = AddRect(mask, "Content", {100, -60, 300, 300});
    content->GetComponent<RectTransform>()->SetAnchoredPosition({50, 50});
    content->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));

    const RgbaImage frame = RenderFrame();
    const Rgba8 half = frame.AtScreen(60, 60);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);
    EXPECT_EQ(frame.CountNear({200, 40, 100, 100}, {0, 0, 255, 255}, 4), 100 * 100);
    EXPECT_EQ(frame.CountDifferent({150, 40, 48, 100}, kBlack, 4), 0);
    EXPECT_EQ(frame.CountDifferent({302, 40, 48, 100}, kBlack, 4), 0);
    EXPECT_EQ(frame.CountDifferent({200, 142, 100, 48}, kBlack, 4), 0);
}

TEST_F(SdlUiDrawTest, GrayMaterialDrawsTheSpriteWithoutColour) {
    Image* image = AddImage(canvas_, "Gray", {100, 100, 64, 64}, Color::White(), {"Common", "icon_coin"});
    image->SetMaterial(std::make_shared<Material>("Gray"));
    const RgbaImage frame = RenderFrame();
    const Rgba8 p = frame.AtScreen(116, 148);
    EXPECT_GT(p.r, 10);
    EXPECT_NEAR(p.r, p.g, 2);
    EXPECT_NEAR(p.g, p.b, 2);
}

// A triangle over the lower-left half of its rectangle.
class TriangleGraphic : public MeshGraphic {
protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        const Rect r = GetRectTransform().GetRect();
        const Color32 c{0, 255, 255, 255};
        mesh.AddVert({{r.x, r.y, 0}, c, {}});
        mesh.AddVert({{r.x, r.y + r.height, 0}, c, {}});
        mesh.AddVert({{r.x + r.width, r.y, 0}, c, {}});
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 1, 7);  // names a vertex that does not exist: skipped
    }
};

TEST_F(SdlUiDrawTest, FilledImagesAndMeshesCoverTheirShapes) {
    Image* bar = AddImage(canvas_, "Bar", {40, 40, 200, 40}, Color::Green());
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Image* wipe = AddImage(canvas_, "Wipe", {300, 40, 100, 100}, Color::Red());
    wipe->SetType(ImageType::Filled);
    wipe->SetFillMethod(FillMethod::Radial360);
    wipe->SetFillOrigin(2);  // from the top
    wipe->SetFillAmount(0.25f);
    wipe->SetFillClockwise(true);
    AddRect(canvas_, "Triangle", {40, 160, 100, 100})->AddComponent<TriangleGraphic>();

    const RgbaImage frame = RenderFrame();
    EXPECT_EQ(frame.CountNear({42, 42, 46, 36}, {0, 255, 0, 255}, 4), 46 * 36);
    EXPECT_EQ(frame.CountDifferent({92, 40, 148, 40}, kBlack, 4), 0);
    // From the top, clockwise, a quarter: the upper-right quadrant only.
    EXPECT_EQ(frame.CountNear({355, 95, 40, 40}, {255, 0, 0, 255}, 4), 40 * 40);
    EXPECT_EQ(frame.CountDifferent({300, 40, 45, 100}, kBlack, 4), 0);
    EXPECT_EQ(frame.CountDifferent({355, 40, 45, 45}, kBlack, 4), 0);
    // The triangle: its lower-left corner region is drawn, the upper-right one is not.
    EXPECT_EQ(frame.CountNear({45, 165, 20, 20}, {0, 255, 255, 255}, 4), 400);
    EXPECT_EQ(frame.CountDifferent({115, 235, 20, 20}, kBlack, 4), 0);
}

}  // namespace
}  // namespace quillfen::test
