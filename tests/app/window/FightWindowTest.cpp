// The game's fight in a real window (a private X server): the frames read
// back show the board's two halves in their colours, every standing role as
// its own icon where the camera sees it, and the HUD's text; at the end of the
// round only the survivors stay and the result is written over the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "app/FightScene.h"
#include "app/FightStage.h"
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
        width_ = 960;
        height_ = 540;
        SdlWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string message;
        ASSERT_TRUE(FightScene::LoadShippedTables(BuiltBundleFolder(), "", message)) << message;
        engine::AnimationSystem::Install();
        stage_ = scene_->CreateRoot("FightStage")->AddComponent<FightStage>(FightStage::Options{});
        ASSERT_TRUE(stage_->Fight().IsBuilt());
    }

    // Where the roles' sprites land on the screen this frame, as the view paints them.
    std::vector<engine::ScreenQuad> RoleSprites() const {
        engine::WorldPainter painter;
        stage_->View().Paint(painter);
        std::vector<engine::WorldPrimitive> sprites;
        for (const auto& item : painter.Items()) {
            if (item.layer == BattleView::RoleLayer) sprites.push_back(item);
        }
        return engine::WorldProjection::Project(*engine::Camera::Main(), sprites);
    }
    // Sprites whose middle shows their icon's middle texel.
    int SpritesShown(const engine::RgbaImage& frame) const {
        int shown = 0;
        for (const engine::ScreenQuad& quad : RoleSprites()) {
            float x = 0, y = 0;
            for (const auto& c : quad.corners) {
                x += c.x * 0.25f;
                y += c.y * 0.25f;
            }
            const Rgba8 want = AtlasTexel(quad.sprite.atlas, quad.sprite.name, 0.5f, 0.5f);
            if (frame.CountNear({x - 1.5f, y - 1.5f, 3, 3}, want, 40) >= 5) ++shown;
        }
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

    // The two middle rows are empty now: the near one in the player's blue, the far one in the enemy's red.
    for (int column = 0; column < FightScene::BoardWidth; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        const engine::Vector3 near = camera->WorldToScreenPoint({static_cast<float>(column), 0, 3});
        const engine::Vector3 far = camera->WorldToScreenPoint({static_cast<float>(column), 0, 4});
        const Rgba8 blue = frame.AtScreen(near.x, near.y);
        const Rgba8 red = frame.AtScreen(far.x, far.y);
        EXPECT_GT(blue.b, blue.r + 30);
        EXPECT_GT(red.r, red.b + 30);
    }

    const BattleWorld& world = stage_->Fight().World();
    const int standing = static_cast<int>(world.playerRoles.size() + world.monsterRoles.size());
    EXPECT_EQ(standing, 2 * FightStage::Options{}.teamSize);
    EXPECT_EQ(SpritesShown(frame), standing);
    EXPECT_GT(StatusPixels(frame), 100) << "the status line is not written";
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
