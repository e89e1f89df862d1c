// The game's start in a real window (a private X server): the logo shows,
// hands over to the start scene, which reaches the lobby; a scene change back
// to the lobby through the scene loader draws the loading screen, its bar's
// fill growing with the percentage, and the screen is gone once the lobby is in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "app/GameModeFlow.h"
#include "app/SceneLoader.h"
#include "app/window/AppWindowFixture.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "support/AppStart.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {
namespace {

using engine::Rgba8;

Rgba8 ToRgba8(engine::Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

class StartFlowWindowTest : public AppWindowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartApp(0.5f) || IsSkipped()); }

    std::string Active() const { return engine_->Scenes().ActiveScene()->Name(); }
    float Area() const { return static_cast<float>(width_) * static_cast<float>(height_); }
    int Count(const engine::RgbaImage& frame, engine::Color colour) const {
        return frame.CountNear({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, ToRgba8(colour), 24);
    }
};

TEST_F(StartFlowWindowTest, TheLogoTheLobbyAndTheLoadingScreenAreDrawn) {
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    const engine::RgbaImage logo = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) logo.SavePng(std::string(dir) + "/logo.png");
    EXPECT_GT(Count(logo, AppScenes::kLogoColor), Area() * 0.5f);
    EXPECT_GT(Count(logo, AppScenes::kLogoBandColor), Area() * 0.03f);
    // The game's name is written on the band, in the screen's colour.
    const engine::Rect band{0.2f * width_, 0.25f * height_, 0.6f * width_, 0.12f * height_};
    EXPECT_GT(logo.CountNear(band, ToRgba8(AppScenes::kLogoColor), 24), Area() * 0.001f);
    // Above it the emblem is a picture, not the screen's colour: the medallion with the book and a feathered wing
    // at each side, each of many colours (a flat placeholder would be one).
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    const struct {
        const char* part;
        engine::Rect where;
    } emblem[] = {{"medal", {0.44f * w, 0.5f * h, 0.12f * w, 0.22f * h}},
                  {"left wing", {0.25f * w, 0.56f * h, 0.15f * w, 0.1f * h}},
                  {"right wing", {0.6f * w, 0.56f * h, 0.15f * w, 0.1f * h}}};
    for (const auto& [part, where] : emblem) {
        const float area = where.width * where.height;
        EXPECT_GT(logo.CountDifferent(where, ToRgba8(AppScenes::kLogoColor), 24), area * 0.2f) << part;
        EXPECT_LT(logo.CountNear(where, logo.AtScreen(where.x + where.width / 2, where.y + where.height / 2), 8),
                  area * 0.9f)
            << part << " is flat";
    }

    for (int i = 0; i < 120 && Active() != "Lobby"; ++i) RunFrame();
    ASSERT_EQ(Active(), "Lobby");
    EXPECT_EQ(app_->managers.size(), GameBase::ManagerOrder().size());

    // Through the scene loader: the loading screen with its bar and percentage.
    GameModeFlow::Instance().ReturnToLobby();
    const engine::Color fill{0.96f, 0.78f, 0.3f, 1.0f};
    const engine::Color back{0.08f, 0.09f, 0.12f, 1.0f};
    for (int i = 0; i < 20; ++i) RunFrame();
    const engine::RgbaImage early = RenderFrame();
    for (int i = 0; i < 20; ++i) RunFrame();
    const engine::RgbaImage later = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) later.SavePng(std::string(dir) + "/loading.png");
    EXPECT_EQ(Active(), "Loading");
    EXPECT_GT(Count(early, back), Area() * 0.5f);
    const int earlyFill = Count(early, fill);
    const int laterFill = Count(later, fill);
    EXPECT_GT(earlyFill, 0);
    EXPECT_GT(laterFill, earlyFill + earlyFill / 2);
    // The percentage's white text over the bar.
    EXPECT_GT(Count(later, {1, 1, 1, 1}), 20);

    for (int i = 0; i < 120 && (SceneLoader::Instance().IsBusy() || Active() != "Lobby"); ++i) RunFrame();
    for (int i = 0; i < 30; ++i) RunFrame();
    ASSERT_EQ(Active(), "Lobby");
    // A new player is offered the guide over the lobby; its dimmed backdrop is not the loading screen's.
    UIManager::Current().Close(CommonDialogUI::ClassName);
    for (int i = 0; i < 30; ++i) RunFrame();
    const engine::RgbaImage lobby = RenderFrame();
    // No loading bar is left; the lobby's own pictures (the chapter cards' flames) may hold a few pixels of its gold.
    EXPECT_LT(Count(lobby, fill), laterFill / 4);
    EXPECT_LT(Count(lobby, back), Area() * 0.05f);
}

}  // namespace
}  // namespace quillfen::test
