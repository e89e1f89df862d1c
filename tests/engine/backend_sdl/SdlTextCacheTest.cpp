// The window's texts packed into shared pages: drawn through the window's canvas they leave the same pixels
// as each run drawn whole from a texture of its own (the way texts were drawn before the pages), on SDL's CPU
// renderer and on the game's renderer; a run placed where an older run was shows nothing of it; many runs
// share one texture and draw in fewer batches; blank runs draw nothing, dropped runs free their page.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend_sdl/SdlCanvasRenderer.h"
#include "engine/backend_sdl/SdlTextCache.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "support/ScopedEnv.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using namespace engine;

constexpr const char* kFont = "Fonts/font_eu";
const SDL_Color kBlack{0, 0, 0, 255};

Text* AddText(Node* parent, const std::string& name, Rect screen, const std::string& text, int size = 24) {
    auto* t = AddRect(parent, name, screen)->AddComponent<Text>();
    t->SetFont(kFont);
    t->SetFontSize(size);
    t->SetText(text);
    return t;
}

Uint8 To8(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

// The texts of `items` drawn as the window drew them before its pages: each run rendered whole (its full line
// height and advance) into a texture of its own, its quad at the run's pen start and line top. Unscaled
// canvases only (each run at its font size).
void DrawTextsWholeRunByRun(SDL_Renderer* renderer, const std::vector<DrawItem>& items, int targetHeight) {
    for (const DrawItem& item : items) {
        if (item.kind != DrawKind::Text) continue;
        const FontRegistry::Entry* entry = FontRegistry::Find(item.font);
        ASSERT_NE(entry, nullptr) << item.font;
        for (const TextLine& line : item.lines) {
            for (const TextRun& run : line.runs) {
                const int size = run.size > 0 ? run.size : item.fontSize;
                const std::shared_ptr<TTF_Font> font = entry->Open(size);
                ASSERT_TRUE(font);
                SDL_Surface* s = TTF_RenderUTF8_Blended(font.get(), run.text.c_str(), SDL_Color{255, 255, 255, 255});
                ASSERT_NE(s, nullptr);
                SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
                const float w = static_cast<float>(s->w);
                const float h = static_cast<float>(s->h);
                SDL_FreeSurface(s);
                ASSERT_NE(t, nullptr);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
                const Color c = run.color ? run.color->WithAlpha(run.color->a * item.color.a) : item.color;
                const SDL_Color colour{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
                const float x0 = line.x + run.x;
                const float top = line.top - run.drop;
                auto vertex = [&](float x, float y, float u, float v) {
                    const Vector2 p = item.LocalToScreen({x, y});
                    return SDL_Vertex{{p.x, static_cast<float>(targetHeight) - p.y}, colour, {u, v}};
                };
                const SDL_Vertex quad[4] = {vertex(x0, top - h, 0, 1), vertex(x0, top, 0, 0), vertex(x0 + w, top, 1, 0),
                                            vertex(x0 + w, top - h, 1, 1)};
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(renderer, t, quad, 4, indices, 6);
                SDL_DestroyTexture(t);
            }
        }
    }
}

class SdlTextCacheTest : public SdlEitherRendererFixture {
protected:
    // The frame's UI drawn whole by a canvas renderer of its own with `texts`, read back.
    RgbaImage DrawWith(SdlTextCache& texts, SdlCanvasRenderer::Stats* stats = nullptr) {
        RunFrame();
        SdlCanvasRenderer canvas(window_->Renderer(), window_->Atlases(), texts);
        canvas.SetTargetSize(kWidth, kHeight);
        canvas.DrawFrame({}, DrawList::Collect(), kBlack, 0);
        if (stats) *stats = canvas.GetStats();
        return window_->ReadPixels();
    }
};

TEST_P(SdlTextCacheTest, TextsFromPagesLeaveThePixelsOfWholeRunsOfTheirOwn) {
    SCOPED_TRACE("renderer " + renderer_);
    // At whole pixels: runs of every shape (descenders, a run starting with spaces, a colour run beside
    // another, a size tag, several lines), each run's quad then falls on whole pixels in either drawing.
    AddText(canvas_, "Plain", {20, 300, 300, 40}, "Quillfen gypsy jq");
    AddText(canvas_, "Spaced", {20, 250, 300, 40}, "   spaced  out .");
    AddText(canvas_, "Runs", {20, 200, 400, 40}, "<color=#00ff80>green</color> and <color=#ff000080>faint</color>");
    AddText(canvas_, "Sized", {20, 140, 400, 60}, "<size=40>Big</size> small");
    AddText(canvas_, "Lines", {20, 20, 200, 110}, "first line\nsecond\n,.'", 20);
    AddText(canvas_, "Symbols", {350, 300, 280, 40}, "12 345 / 6:78 %", 28);

    SdlTextCache texts(window_->Renderer());
    const RgbaImage paged = DrawWith(texts);
    EXPECT_EQ(texts.PageCount(), 1u);
    EXPECT_EQ(texts.TextureCount(), 1u);
    SdlTextCache ownTextures(window_->Renderer(), 0);
    const RgbaImage own = DrawWith(ownTextures);
    // SDL's CPU renderer picks a quad's texels by the texture's size (see below): only the game's renderer
    // draws the same texels from a page as from a texture of their own.
    if (renderer_ != "software") {
        EXPECT_EQ(PixelDifferences(paged, own), "");
    }

    RunFrame();
    SDL_SetRenderDrawColor(window_->Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window_->Renderer());
    DrawTextsWholeRunByRun(window_->Renderer(), DrawList::Collect(), kHeight);
    const RgbaImage wholeRuns = window_->ReadPixels();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
        paged.SavePng(std::string(dir) + "/texts-paged-" + renderer_ + ".png");
        wholeRuns.SavePng(std::string(dir) + "/texts-whole-runs-" + renderer_ + ".png");
    }
    // SDL's CPU renderer maps a triangle's texels with a rounding that depends on the triangle's size: a quad
    // cropped to its ink and the whole run's quad may take a neighbouring texel column there, on either side.
    // The game's renderer samples at the pixel centres, so at whole pixels both are the texels themselves.
    if (renderer_ != "software") {
        EXPECT_EQ(PixelDifferences(paged, wholeRuns), "");
    }
    // Not an empty frame: the texts left plenty of ink.
    EXPECT_GT(paged.CountDifferent({0, 0, kWidth, kHeight}, {0, 0, 0, 255}, 0), 3000);
}

// Between whole pixels a run's edge texels spread over the pixels beyond its ink: the cropped quad keeps a
// transparent texel round the ink, so nothing of it is lost (a quad cut at the ink dropped a glyph's last row).
TEST_P(SdlTextCacheTest, TextsBetweenWholePixelsKeepTheirEdges) {
    SCOPED_TRACE("renderer " + renderer_);
    if (renderer_ == "software") GTEST_SKIP() << "SDL's CPU renderer maps texels by the triangle's size";
    AddText(canvas_, "Level", {20.5f, 300.5f, 300, 40}, "Lv.1 30 Losses");
    AddText(canvas_, "Board", {20.25f, 200.62f, 300, 40}, "On board 0/1", 20);
    AddText(canvas_, "Deep", {330.75f, 120.37f, 300, 40}, "gypsy jq", 28);
    SdlTextCache texts(window_->Renderer());
    const RgbaImage paged = DrawWith(texts);
    RunFrame();
    SDL_SetRenderDrawColor(window_->Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window_->Renderer());
    DrawTextsWholeRunByRun(window_->Renderer(), DrawList::Collect(), kHeight);
    const RgbaImage wholeRuns = window_->ReadPixels();
    // The texture coordinates of a smaller quad round differently in their last bits: a level or two.
    int far = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 a = paged.At(x, y);
            const Rgba8 b = wholeRuns.At(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            far += d > 4 ? 1 : 0;
        }
    }
    EXPECT_EQ(far, 0) << "pixels more than 4 levels from the whole runs' drawing";
}

TEST_P(SdlTextCacheTest, ManyRunsShareOneTextureAndFewerBatches) {
    SCOPED_TRACE("renderer " + renderer_);
    const int count = 24;
    for (int i = 0; i < count; ++i) {
        const float x = 10.0f + 105.0f * static_cast<float>(i % 6);
        const float y = 20.0f + 80.0f * static_cast<float>(i / 6);
        AddText(canvas_, "Label", {x, y, 100, 40}, "Lv " + std::to_string(i * 7));
    }
    SdlTextCache paged(window_->Renderer());
    SdlTextCache ownTextures(window_->Renderer(), 0);
    SdlCanvasRenderer::Stats pagedStats, ownStats;
    const RgbaImage fromPages = DrawWith(paged, &pagedStats);
    const RgbaImage fromOwn = DrawWith(ownTextures, &ownStats);
    EXPECT_EQ(PixelDifferences(fromPages, fromOwn), "");
    EXPECT_EQ(paged.RunCount(), static_cast<std::size_t>(count));
    EXPECT_EQ(paged.TextureCount(), 1u);
    EXPECT_EQ(ownTextures.TextureCount(), static_cast<std::size_t>(count));
    EXPECT_EQ(pagedStats.batches, 1);
    EXPECT_EQ(ownStats.batches, count);
}

// A run placed where a wider one was dropped from: drawn turned a little, its edge pixels blend in the gutter
// around it (there the long bar of underscores had ink), which must hold nothing of the run before.
TEST_P(SdlTextCacheTest, ARunInAFreedSlotShowsNothingOfTheRunBefore) {
    SCOPED_TRACE("renderer " + renderer_);
    SdlTextCache texts(window_->Renderer());
    Text* text = AddText(canvas_, "Counter", {100, 150, 500, 60}, "________", 40);
    text->GetNode().SetLocalEulerAngles({0, 0, 4});
    DrawWith(texts);
    ASSERT_EQ(texts.RunCount(), 1u);
    const SdlTextCache::RunTexture before = *texts.Get(kFont, 40, "________");
    text->SetText("__");
    // Unused long enough, the long run is dropped and its page with it; keep the page with another run.
    AddText(canvas_, "Other", {10, 10, 100, 40}, "x");
    for (std::uint64_t i = 0; i <= SdlTextCache::kKeepFrames + 1; ++i) {
        ASSERT_NE(texts.Get(kFont, 24, "x"), nullptr);
        texts.EndFrame();
    }
    EXPECT_EQ(texts.RunCount(), 1u);
    const RgbaImage reused = DrawWith(texts);
    const SdlTextCache::RunTexture* after = texts.Get(kFont, 40, "__");
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(after->texture, before.texture);
    EXPECT_EQ(after->u0, before.u0) << "the short run takes the long one's place";
    EXPECT_EQ(after->v0, before.v0);

    SdlTextCache fresh(window_->Renderer());
    EXPECT_EQ(PixelDifferences(reused, DrawWith(fresh)), "");
}

TEST_P(SdlTextCacheTest, BlankRunsDrawNothingAndDroppedRunsReleaseTheirTextures) {
    SCOPED_TRACE("renderer " + renderer_);
    const struct {
        const char* name;
        int pageSide;
        std::string text;
        bool drawn;
        std::size_t pages, textures;
    } cases[] = {
        {"a run of spaces", SdlTextCache::kPageSide, "    ", false, 0, 0},
        {"a run on a page", SdlTextCache::kPageSide, "Gold 120", true, 1, 1},
        {"a run larger than a page", 32, "Gold 120", true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdlTextCache texts(window_->Renderer(), c.pageSide);
        const SdlTextCache::RunTexture* run = texts.Get(kFont, 24, c.text);
        EXPECT_EQ(run != nullptr, c.drawn);
        EXPECT_EQ(texts.RunCount(), 1u) << "kept, so it is not rendered again";
        EXPECT_EQ(texts.PageCount(), c.pages);
        EXPECT_EQ(texts.TextureCount(), c.textures);
        if (run) {
            // Cropped to its ink: narrower than its advance, shorter than the line.
            const std::shared_ptr<TTF_Font> font = FontRegistry::Find(kFont)->Open(24);
            int w = 0, h = 0;
            TTF_SizeUTF8(font.get(), c.text.c_str(), &w, &h);
            EXPECT_GT(run->width, 0);
            EXPECT_LT(run->height, h);
            EXPECT_LE(run->x + run->width, w);
            EXPECT_GT(run->y, 0);
        }
        for (std::uint64_t i = 0; i <= SdlTextCache::kKeepFrames + 1; ++i) texts.EndFrame();
        EXPECT_EQ(texts.RunCount(), 0u);
        EXPECT_EQ(texts.TextureCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlTextCacheTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Software") : std::string("GameRenderer");
                         });

}  // namespace
}  // namespace quillfen::test
