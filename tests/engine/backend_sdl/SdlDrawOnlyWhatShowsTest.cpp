// The window leaves out what cannot show and draws opaque pieces without blending, and the frame
// comes out the same, pixel for pixel, as with every piece drawn blended after a clear: on SDL's
// CPU renderer and on the renderer the game opens (OpenGL where there is one). A fixture frame
// mixes opaque, translucent, invisible, hidden and off-screen pieces of every kind; a table
// of cases puts a piece just where each rule must still draw it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using namespace engine;

// A sprite whose texels are all opaque (a floor tile) and one with clear texels (a role's icon).
const SpriteRef kOpaqueSprite{"Battle", "board_cell_player"};
const SpriteRef kClearEdgedSprite{"Role", "icon_DwarfWarrior"};

void AddText(Node* parent, const std::string& name, Rect screen, const std::string& text) {
    auto* t = AddRect(parent, name, screen)->AddComponent<Text>();
    t->SetFont("Fonts/font_eu");
    t->SetFontSize(28);
    t->SetText(text);
}

// A quad over its rectangle with one colour at each corner.
class CornersGraphic : public MeshGraphic {
public:
    std::array<Color32, 4> colors{};

protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        const Rect r = GetRectTransform().GetRect();
        mesh.AddVert({{r.x, r.y, 0}, colors[0], {}});
        mesh.AddVert({{r.x, r.y + r.height, 0}, colors[1], {}});
        mesh.AddVert({{r.x + r.width, r.y + r.height, 0}, colors[2], {}});
        mesh.AddVert({{r.x + r.width, r.y, 0}, colors[3], {}});
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
    }
};

bool AllOpaque(const RgbaImage& image) {
    if (image.Width() == 0) return false;
    for (std::size_t i = 3; i < image.Pixels().size(); i += 4) {
        if (image.Pixels()[i] != 255) return false;
    }
    return true;
}

class SdlDrawOnlyWhatShowsTest : public SdlWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        softwareRenderer_ = GetParam();
        SdlWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        renderer_ = RendererName();
        canvas_ = CreateCanvasRoot();
    }

    struct BothWays {
        RgbaImage everyPiece;  // every piece drawn, blended, after a clear
        RgbaImage onlyWhatShows;
        SdlCanvasRenderer::Stats stats;  // of the frame drawn only with what shows
    };
    BothWays DrawBothWays() {
        BothWays out;
        window_->SetDrawOnlyWhatShows(false);
        out.everyPiece = RenderFrame();
        window_->SetDrawOnlyWhatShows(true);
        out.onlyWhatShows = RenderFrame();
        out.stats = window_->LastFrameStats();
        return out;
    }

    std::string renderer_;
    Node* canvas_ = nullptr;
};

TEST_P(SdlDrawOnlyWhatShowsTest, AFrameOfEveryKindOfPieceComesOutTheSame) {
    SCOPED_TRACE("renderer " + renderer_);
    ASSERT_TRUE(AllOpaque(AtlasSpriteImage(kOpaqueSprite.atlas, kOpaqueSprite.name)));
    ASSERT_FALSE(AllOpaque(AtlasSpriteImage(kClearEdgedSprite.atlas, kClearEdgedSprite.name)));

    // The world: a floor of opaque tiles, a role's translucent-edged sprite standing on it, a quad at
    // alpha 0 and one far outside the view.
    Node* eye = scene_->CreateRoot("Camera");
    eye->SetTag(std::string(Camera::kMainCameraTag));
    eye->SetPosition({0, 8, -8});
    eye->LookAt({0, 0, 0});
    eye->AddComponent<Camera>();
    WorldPasses::Add([](WorldPainter& painter) {
        for (int i = 0; i < 4; ++i) {
            painter.GroundQuad({static_cast<float>(i) * 2.1f - 3.0f, 0, 0}, {2, 2}, Color::White(), kOpaqueSprite);
        }
        painter.GroundQuad({0, 0, 2}, {3, 1}, Color(0.2f, 0.4f, 0.9f, 0.6f), {}, 1);
        painter.Billboard({0, 0, 0}, {1.5f, 1.5f}, Color::White(), kClearEdgedSprite, {0.5f, 0.0f}, 2);
        painter.GroundQuad({1, 0, -1}, {2, 2}, Color(1, 0, 0, 0), {}, 3);
        painter.GroundQuad({400, 0, 0}, {2, 2}, Color::Green(), {}, 3);
    });

    // Hidden: a sprite, a text and a plain quad wholly beneath a later opaque panel.
    AddImage(canvas_, "HiddenSprite", {100, 100, 40, 40}, Color::White(), kClearEdgedSprite);
    AddText(canvas_, "HiddenText", {100, 150, 100, 40}, "Hid");
    AddImage(canvas_, "HiddenQuad", {150, 100, 50, 40}, Color(0, 1, 0, 0.5f));
    // Beneath panels that do not hide them: one pixel past an opaque panel, under a translucent one,
    // under a tilted one, under an opaque sprite with clear texels.
    AddImage(canvas_, "Peeking", {250, 100, 51, 60}, Color::Red());
    AddImage(canvas_, "UnderGlass", {320, 100, 60, 60}, Color::Red());
    AddImage(canvas_, "UnderTilted", {400, 100, 60, 60}, Color::Red());
    AddImage(canvas_, "UnderClearTexels", {480, 100, 60, 60}, Color::Red());
    AddImage(canvas_, "Panel", {90, 90, 120, 120}, Color(0.2f, 0.2f, 0.3f, 1));
    AddImage(canvas_, "PeekPanel", {250, 100, 50, 60}, Color(0.3f, 0.3f, 0.2f, 1));
    AddImage(canvas_, "Glass", {315, 95, 70, 70}, Color(0.3f, 0.3f, 0.9f, 0.7f));
    AddImage(canvas_, "Tilted", {400, 100, 60, 60}, Color(0.9f, 0.9f, 0.2f, 1))
        ->GetNode()
        .SetLocalEulerAngles({0, 0, 12});
    AddImage(canvas_, "ClearTexels", {480, 100, 60, 60}, Color::White(), kClearEdgedSprite);
    // Opaque sprites drawn without blending, over other pieces; one at partial alpha stays blended.
    AddImage(canvas_, "Tile", {20, 230, 64, 64}, Color::White(), kOpaqueSprite);
    AddImage(canvas_, "TintedTile", {50, 260, 64, 64}, Color(1, 0.5f, 0.5f, 1), kOpaqueSprite);
    AddImage(canvas_, "FadedTile", {80, 290, 64, 64}, Color(1, 1, 1, 0.8f), kOpaqueSprite);
    // Outside: wholly left of the window, half out at the right, clipped away by a mask.
    AddImage(canvas_, "OffLeft", {-200, 200, 60, 60}, Color::Green());
    AddImage(canvas_, "HalfOut", {610, 300, 60, 60}, Color::Green());
    Node* mask = AddRect(canvas_, "Mask", {200, 230, 80, 80});
    mask->AddComponent<RectMask2D>();
    // (A mask's children stand from its lower left corner.)
    AddImage(mask, "MaskedAway", {100, 0, 40, 40}, Color::Green());
    AddImage(mask, "HalfMasked", {60, 20, 40, 40}, Color(0, 1, 1, 1));
    // Invisible: a text run at alpha 0 beside a shown one, a mesh at alpha 0 on every corner, and a mesh
    // shown on one corner only.
    AddText(canvas_, "HalfClearText", {320, 230, 200, 40}, "<color=#ff000000>Gone</color> Shown");
    auto* clearMesh = AddRect(canvas_, "ClearMesh", {320, 280, 60, 60})->AddComponent<CornersGraphic>();
    clearMesh->colors = {Color32{255, 0, 0, 0}, Color32{0, 255, 0, 0}, Color32{0, 0, 255, 0}, Color32{9, 9, 9, 0}};
    auto* cornerMesh = AddRect(canvas_, "CornerMesh", {400, 280, 60, 60})->AddComponent<CornersGraphic>();
    cornerMesh->colors = {Color32{255, 0, 0, 0}, Color32{0, 255, 0, 0}, Color32{0, 0, 255, 255}, Color32{9, 9, 9, 0}};

    const BothWays frames = DrawBothWays();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
        frames.onlyWhatShows.SavePng(std::string(dir) + "/only-what-shows-" + renderer_ + ".png");
    }
    EXPECT_EQ(PixelDifferences(frames.everyPiece, frames.onlyWhatShows), "");
    // Left out: the three hidden pieces, the two world quads (alpha 0, outside), the image off to the
    // left, the masked-away one, the clear text run and the clear mesh.
    EXPECT_EQ(frames.stats.leftOut, 9);
    // Unblended: the four floor tiles, the opaque plain panels and quads, the two opaque tiles.
    EXPECT_GE(frames.stats.unblended, 4 + 2);
    EXPECT_TRUE(frames.stats.cleared);
    // The frame is not empty: the pixels drawn differ from the clear almost everywhere the pieces are.
    EXPECT_GT(frames.onlyWhatShows.CountDifferent({0, 0, kWidth, kHeight}, {0, 0, 0, 255}, 0), 40000);
}

// Each rule on a piece that does show, if only by a pixel or a faint colour: the piece is drawn (it
// changes the frame), none is left out, and the frame is the one drawn with every piece.
TEST_P(SdlDrawOnlyWhatShowsTest, NoRuleLeavesOutAPieceThatShows) {
    SCOPED_TRACE("renderer " + renderer_);
    struct Case {
        const char* name;
        // Builds the case under `root` and hands back the piece that must show.
        std::function<Node*(Node* root)> build;
    };
    const Color panel(0.2f, 0.3f, 0.4f, 1);
    const std::vector<Case> cases = {
        {"a pixel past an opaque panel's right edge",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 101, 60}, Color::Red())->GetNode();
             AddImage(root, "Panel", {100, 100, 100, 60}, panel);
             return n;
         }},
        {"a pixel below an opaque panel",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 99, 60, 61}, Color::Red())->GetNode();
             AddImage(root, "Panel", {100, 100, 60, 60}, panel);
             return n;
         }},
        {"beneath an opaque panel at fractional edges, a pixel out",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100.0f, 100.0f, 61.0f, 60.0f}, Color::Red())->GetNode();
             AddImage(root, "Panel", {99.6f, 99.6f, 60.2f, 60.8f}, panel);
             return n;
         }},
        {"beneath a nearly opaque panel",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 60, 60}, Color::Red())->GetNode();
             AddImage(root, "Panel", {90, 90, 80, 80}, panel.WithAlpha(0.99f));
             return n;
         }},
        {"beneath a tilted opaque panel",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 60, 60}, Color::Red())->GetNode();
             AddImage(root, "Panel", {100, 100, 60, 60}, panel)->GetNode().SetLocalEulerAngles({0, 0, 8});
             return n;
         }},
        {"beneath a sprite at full alpha with clear texels",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 60, 60}, Color::Red())->GetNode();
             AddImage(root, "Panel", {90, 90, 80, 80}, Color::White(), kClearEdgedSprite);
             return n;
         }},
        {"beneath an opaque panel that a mask cuts",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 60, 60}, Color::Red())->GetNode();
             Node* mask = AddRect(root, "Mask", {90, 90, 80, 40});
             mask->AddComponent<RectMask2D>();
             AddImage(mask, "Panel", {0, 0, 80, 80}, panel);  // from the mask's lower left corner
             return n;
         }},
        {"a pixel inside the window's left edge",
         [&](Node* root) { return &AddImage(root, "Item", {-59, 100, 60, 60}, Color::Red())->GetNode(); }},
        {"a pixel inside the window's top edge",
         [&](Node* root) {
             return &AddImage(root, "Item", {100, static_cast<float>(kHeight) - 1, 60, 60}, Color::Red())->GetNode();
         }},
        {"a pixel inside a mask",
         [&](Node* root) {
             Node* mask = AddRect(root, "Mask", {100, 100, 60, 60});
             mask->AddComponent<RectMask2D>();
             return &AddImage(mask, "Item", {59, 0, 60, 60}, Color::Red())->GetNode();
         }},
        {"a faint quad",
         [&](Node* root) { return &AddImage(root, "Item", {100, 100, 60, 60}, Color(1, 1, 1, 4.0f / 255))->GetNode(); }},
        {"a mesh shown at one corner",
         [&](Node* root) {
             auto* mesh = AddRect(root, "Item", {100, 100, 60, 60})->AddComponent<CornersGraphic>();
             mesh->colors = {Color32{255, 0, 0, 0}, Color32{0, 255, 0, 0}, Color32{0, 0, 255, 0},
                             Color32{255, 255, 255, 255}};
             return &mesh->GetNode();
         }},
        {"an opaque tile over a sprite, the tile faded",
         [&](Node* root) {
             AddImage(root, "Under", {100, 100, 60, 60}, Color::White(), kClearEdgedSprite);
             return &AddImage(root, "Item", {100, 100, 60, 60}, Color(1, 1, 1, 0.9f), kOpaqueSprite)->GetNode();
         }},
        {"a sprite beneath an opaque tile's ring of texels",
         [&](Node* root) {
             Node* n = &AddImage(root, "Item", {100, 100, 62, 62}, Color::Red())->GetNode();
             AddImage(root, "Tile", {101, 101, 60, 60}, Color::White(), kOpaqueSprite);
             return n;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = AddRect(canvas_, "Case", {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)});
        Node* piece = c.build(root);
        const BothWays frames = DrawBothWays();
        EXPECT_EQ(PixelDifferences(frames.everyPiece, frames.onlyWhatShows), "");
        EXPECT_EQ(frames.stats.leftOut, 0);
        piece->SetActive(false);
        const RgbaImage without = RenderFrame();
        EXPECT_NE(PixelDifferences(frames.onlyWhatShows, without), "") << "the piece shows";
        root->SetActive(false);
    }
}

// A first piece over the whole window at full alpha hides the clear; one that leaves a pixel free
// does not, nor does one at partial alpha.
TEST_P(SdlDrawOnlyWhatShowsTest, TheClearIsLeftOutOnlyUnderAWholeOpaquePiece) {
    SCOPED_TRACE("renderer " + renderer_);
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    const struct {
        const char* name;
        Rect rect;
        Color color;
        bool cleared;
    } cases[] = {
        {"the whole window", {0, 0, w, h}, Color(0.3f, 0.2f, 0.1f, 1), false},
        {"past every edge", {-5, -5, w + 10, h + 10}, Color(0.3f, 0.2f, 0.1f, 1), false},
        {"a pixel short at the right", {0, 0, w - 1, h}, Color(0.3f, 0.2f, 0.1f, 1), true},
        {"at partial alpha", {0, 0, w, h}, Color(0.3f, 0.2f, 0.1f, 0.99f), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = AddRect(canvas_, "Case", {0, 0, w, h});
        AddImage(root, "Back", c.rect, c.color);
        AddImage(root, "Front", {100, 100, 60, 60}, Color(0.9f, 0.1f, 0.1f, 0.5f));
        const BothWays frames = DrawBothWays();
        EXPECT_EQ(PixelDifferences(frames.everyPiece, frames.onlyWhatShows), "");
        EXPECT_EQ(frames.stats.cleared, c.cleared);
        root->SetActive(false);
    }
}

// Pieces of one kind drawn apart share a batch when nothing between them overlaps; a piece that something
// drawn between overlaps keeps its place after it.
TEST_P(SdlDrawOnlyWhatShowsTest, PiecesShareABatchOnlyWhereNothingBetweenThemOverlaps) {
    SCOPED_TRACE("renderer " + renderer_);
    const struct {
        const char* name;
        bool overlapping;
    } cases[] = {{"apart", false}, {"overlapping", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = AddRect(canvas_, "Case", {0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)});
        // Plain quads, texts and sprites of two atlases in turn; apart, each stands in its own column; overlapping,
        // each stands a little right of and over the one before.
        for (int i = 0; i < 12; ++i) {
            const float x = c.overlapping ? 100.0f + 12.0f * static_cast<float>(i) : 10.0f + 52.0f * static_cast<float>(i);
            const Rect at{x, 100, 48, 48};
            switch (i % 4) {
                case 0:
                    AddImage(root, "Plain", at, Color(0.2f + 0.05f * static_cast<float>(i), 0.4f, 0.6f, 0.8f));
                    break;
                case 1:
                    AddText(root, "Text", at, "W" + std::to_string(i));
                    break;
                case 2:
                    AddImage(root, "Tile", at, Color::White(), kOpaqueSprite);
                    break;
                default:
                    AddImage(root, "Icon", at, Color::White(), kClearEdgedSprite);
                    break;
            }
        }
        const BothWays frames = DrawBothWays();
        EXPECT_EQ(PixelDifferences(frames.everyPiece, frames.onlyWhatShows), "");
        window_->SetDrawOnlyWhatShows(false);
        RenderFrame();
        const int everyPieceBatches = window_->LastFrameStats().batches;
        window_->SetDrawOnlyWhatShows(true);
        if (c.overlapping) {
            EXPECT_EQ(frames.stats.batches, everyPieceBatches) << "nothing may move past what overlaps it";
        } else {
            // The plain quads, the tiles, the icons and the three texts (on one page of the text cache) one each.
            EXPECT_EQ(frames.stats.batches, 4);
            EXPECT_EQ(everyPieceBatches, 12);
        }
        root->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlDrawOnlyWhatShowsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CpuRenderer" : "GameRenderer");
                         });

}  // namespace
}  // namespace quillfen::test
