// The game's fight in a real window (a private X server): the frames read
// back show the board's two halves with their floors, every standing role as
// its own icon where the camera sees it (as its tile picture when the build
// cut the tile art), and the HUD's text; at the end of the round only the
// survivors stay and the result is written over the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "fightstage/FightStage.h"
#include "battle/world/BattleWorld.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/WorldPainter.h"
#include "engine/render/WorldProjection.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using engine::Rgba8;

class FightWindowTest : public SdlWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(960, 540)) return;
        std::string message;
        ASSERT_TRUE(GameLaunch::LoadShippedTables(BuiltBundleFolder(), "", message)) << message;
        engine::AnimationSystem::Install();
        stage_ = scene_->CreateRoot("FightStage")->AddComponent<FightStage>(FightStage::Options{});
        ASSERT_TRUE(stage_->Fight().IsBuilt());
    }

    // Where the primitives of a layer land on the screen this frame, as the view paints them;
    // `keep` chooses among them by their world primitive.
    template <typename Keep>
    std::vector<engine::ScreenQuad> LayerQuads(int layer, Keep keep) const {
        engine::WorldPainter painter;
        stage_->View().Paint(painter);
        std::vector<engine::WorldPrimitive> items;
        for (const auto& item : painter.Items()) {
            if (item.layer == layer && keep(item)) items.push_back(item);
        }
        return engine::WorldProjection::Project(*engine::Camera::Main(), items);
    }
    std::vector<engine::ScreenQuad> RoleSprites() const {
        return LayerQuads(BattleView::RoleLayer, [](const engine::WorldPrimitive&) { return true; });
    }
    // Where texel (fx, fy) of a quad's sprite (from its top-left corner) lands on the screen.
    static engine::Vector2 ScreenPointOf(const engine::ScreenQuad& quad, float fx, float fy) {
        // Corners: lower left, upper left, upper right, lower right of the sprite.
        const auto lerp = [](engine::Vector2 a, engine::Vector2 b, float t) {
            return engine::Vector2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        };
        const engine::Vector2 bottom = lerp(quad.corners[0], quad.corners[3], fx);
        const engine::Vector2 top = lerp(quad.corners[1], quad.corners[2], fx);
        return lerp(bottom, top, 1.0f - fy);
    }
    // Whether most opaque texels of the quad's sprite (sampled on a grid, tinted by the quad's
    // colour) are seen where they should land.
    static bool ShowsItsSprite(const engine::RgbaImage& frame, const engine::ScreenQuad& quad) {
        const engine::RgbaImage sprite = AtlasSpriteImage(quad.sprite.atlas, quad.sprite.name);
        const auto tint = [](std::uint8_t v, float by) {
            return static_cast<std::uint8_t>(std::clamp(v * by + 0.5f, 0.0f, 255.0f));
        };
        int opaque = 0;
        int seen = 0;
        constexpr int kGrid = 8;
        for (int i = 0; i < kGrid; ++i) {
            for (int j = 0; j < kGrid; ++j) {
                const float fx = (i + 0.5f) / kGrid;
                const float fy = (j + 0.5f) / kGrid;
                Rgba8 texel = sprite.At(static_cast<int>(fx * sprite.Width()), static_cast<int>(fy * sprite.Height()));
                if (texel.a < 255) continue;
                texel = {tint(texel.r, quad.color.r), tint(texel.g, quad.color.g), tint(texel.b, quad.color.b), 255};
                ++opaque;
                const engine::Vector2 at = ScreenPointOf(quad, fx, fy);
                if (frame.CountNear({at.x - 1.5f, at.y - 1.5f, 3, 3}, texel, 48) >= 1) ++seen;
            }
        }
        return opaque >= 8 && seen * 10 >= opaque * 6;
    }
    int SpritesShown(const engine::RgbaImage& frame) const {
        int shown = 0;
        for (const engine::ScreenQuad& quad : RoleSprites()) shown += ShowsItsSprite(frame, quad) ? 1 : 0;
        return shown;
    }
    // Pixels of the HUD's gold status line in the top band of the window.
    int StatusPixels(const engine::RgbaImage& frame) const {
        return frame.CountNear({0, 0.88f * height_, static_cast<float>(width_), 0.12f * height_}, {245, 219, 140, 255},
                               60);
    }

    FightStage* stage_ = nullptr;
};

TEST_F(FightWindowTest, TheBoardTheRolesAndTheHudAreDrawn) {
    // Through the setup: both teams stand on their cells.
    for (int i = 0; i < 30; ++i) RunFrame();
    const engine::RgbaImage frame = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) frame.SavePng(std::string(dir) + "/fight.png");
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);

    // The two middle rows are empty now: the near one shows the player's floor, the far one the enemy's.
    for (const bool near : {true, false}) {
        const float z = near ? 3.0f : 4.0f;
        const auto cells = LayerQuads(BattleView::CellLayer, [z](const engine::WorldPrimitive& item) {
            const float middle = (item.corners[0].z + item.corners[2].z) * 0.5f;
            return std::abs(middle - z) < 0.25f;
        });
        ASSERT_EQ(static_cast<int>(cells.size()), FightScene::BoardWidth);
        for (const engine::ScreenQuad& cell : cells) {
            EXPECT_EQ(cell.sprite.name, BattleView::CellSprite(near).name);
            EXPECT_TRUE(ShowsItsSprite(frame, cell)) << (near ? "near" : "far") << " cell";
        }
    }

    const BattleWorld& world = stage_->Fight().World();
    const int standing = static_cast<int>(world.playerRoles.size() + world.monsterRoles.size());
    EXPECT_EQ(standing, 2 * FightStage::Options{}.teamSize);
    EXPECT_EQ(SpritesShown(frame), standing);
    EXPECT_GT(StatusPixels(frame), 100) << "the status line is not written";
}

// With the tile art cut into the atlases, each role is a picture: the pixels where its sprite lands hold
// many colours, no one of them covering most, and little of its placeholder's flat fill.
TEST_F(FightWindowTest, RolesAreDrawnAsTheirPicturesNotAsPlaceholders) {
    const std::filesystem::path binary = std::getenv("QUILLFEN_BINARY_DIR") ? std::getenv("QUILLFEN_BINARY_DIR") : ".";
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (!std::filesystem::exists(binary / "data" / "tiles" / "Atlases" / "Role.png") || source == nullptr) {
        GTEST_SKIP() << "the build packed the placeholder art (crawl-tiles-data is not installed)";
    }
    std::ifstream placeholderFile(std::filesystem::path(source) / "data" / "Atlases" / "Role.png", std::ios::binary);
    const std::string placeholderPng((std::istreambuf_iterator<char>(placeholderFile)),
                                     std::istreambuf_iterator<char>());
    std::ifstream rectsFile(std::filesystem::path(source) / "data" / "Atlases" / "Role.atlas.json", std::ios::binary);
    const std::string rects((std::istreambuf_iterator<char>(rectsFile)), std::istreambuf_iterator<char>());
    const auto placeholders = engine::SpriteAtlas::Parse(rects, placeholderPng, "placeholder Role atlas");
    ASSERT_TRUE(placeholders.has_value());

    for (int i = 0; i < 30; ++i) RunFrame();
    const engine::RgbaImage frame = RenderFrame();
    const auto quads = RoleSprites();
    ASSERT_FALSE(quads.empty());
    for (const engine::ScreenQuad& quad : quads) {
        SCOPED_TRACE(quad.sprite.name);
        const engine::SpriteRect* rect = placeholders->Find(quad.sprite.name);
        ASSERT_NE(rect, nullptr);
        // The placeholder's fill, just inside its border.
        const engine::RgbaImage placeholder = SpriteImageOf(placeholderPng, *rect);
        const Rgba8 fill = placeholder.At(placeholder.Width() / 6, placeholder.Height() / 6);

        // The middle of the sprite's screen rectangle, clear of the floor at its edges.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& c : quad.corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        const float w = right - left;
        const float h = top - bottom;
        std::map<int, int> colours;  // by 4-bit channels
        int pixels = 0;
        int nearFill = 0;
        for (float y = bottom + 0.25f * h; y < top - 0.25f * h; y += 1.0f) {
            for (float x = left + 0.25f * w; x < right - 0.25f * w; x += 1.0f) {
                const Rgba8 p = frame.AtScreen(x, y);
                ++colours[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)];
                ++pixels;
                if (std::abs(p.r - fill.r) <= 12 && std::abs(p.g - fill.g) <= 12 && std::abs(p.b - fill.b) <= 12) {
                    ++nearFill;
                }
            }
        }
        ASSERT_GT(pixels, 30) << "the sprite is too small on the screen to judge";
        int most = 0;
        for (const auto& [colour, count] : colours) most = std::max(most, count);
        EXPECT_GE(colours.size(), 8u) << "a flat sprite";
        EXPECT_LT(most * 2, pixels) << "one colour covers most of the sprite";
        EXPECT_LT(nearFill * 4, pixels) << "the placeholder's fill is drawn";
    }
}

TEST_F(FightWindowTest, AtTheEndOnlyTheSurvivorsStandUnderTheResult) {
    for (int i = 0; i < 20000 && !stage_->Fight().IsRoundOver(); ++i) RunFrame();
    ASSERT_TRUE(stage_->Fight().IsRoundOver());
    // The fallen finish falling.
    for (int i = 0; i < 90; ++i) RunFrame();
    const engine::RgbaImage frame = RenderFrame();
    const BattleWorld& world = stage_->Fight().World();
    const int survivors = static_cast<int>(world.playerRoles.size() + world.monsterRoles.size());
    EXPECT_GT(survivors, 0);
    EXPECT_EQ(static_cast<int>(RoleSprites().size()), survivors);
    EXPECT_EQ(SpritesShown(frame), survivors);
    EXPECT_GT(StatusPixels(frame), 100) << "the result is not written";
}

}  // namespace
}  // namespace quillfen::test
