// The game's start in a real window ends on the home screen: once the lobby
// is in, the frame shows the start screen's labels in the player's language
// and its pictures from the shipped atlases, then the new player's guide
// offer over it; the game guide draws its tabs, its first page and its texts,
// the contact screen its buttons and the settings screen its switches.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/AppScenes.h"
#include "app/window/AppWindowFixture.h"
#include "core/FrameClock.h"
#include "core/Localization.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "support/AppStart.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

constexpr engine::Rgba8 kBackground{38, 31, 64, 255};  // the start screen's backdrop

class HomeScreenWindowTest : public AppWindowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartApp(0.2f, false) || IsSkipped()); }
    void TearDown() override {
        FrameClock::Reset();
        AppWindowFixture::TearDown();
    }

    // A frame with the game's frame clock running, as the game's entry point has it (the delayed calls read it).
    void RunGameFrame() {
        FrameClock::BeginFrame(1.0f / 60.0f);
        RunFrame();
    }

    std::string Active() const { return engine_->Scenes().ActiveScene()->Name(); }

    // The texts and sprites the frame drew, each with its pixels told apart from the backdrop.
    struct Drawn {
        std::set<std::string> texts;
        std::set<std::string> sprites;
    };
    Drawn Collect(const engine::RgbaImage& frame) const {
        Drawn drawn;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.color.a <= 0.0f) continue;
            const engine::Rect box{item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                                   item.corners[2].y - item.corners[0].y};
            if (item.kind == engine::DrawKind::Text) {
                std::string text;
                for (const engine::TextLine& line : item.lines) {
                    for (const engine::TextRun& run : line.runs) text += run.text;
                }
                if (!text.empty() && frame.CountDifferent(box, kBackground, 8) > 0) drawn.texts.insert(Squeezed(text));
            } else if (item.kind == engine::DrawKind::Image && !item.sprite.name.empty()) {
                drawn.sprites.insert(item.sprite.atlas + "/" + item.sprite.name);
            }
        }
        return drawn;
    }
};

TEST_F(HomeScreenWindowTest, TheStartFlowEndsOnTheHomeScreenAndItsGuide) {
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    for (int i = 0; i < 120 && Active() != "Lobby"; ++i) RunFrame();
    ASSERT_EQ(Active(), "Lobby");
    ASSERT_TRUE(UIManager::Current().IsOpen(StartUI::ClassName));

    const engine::RgbaImage home = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) home.SavePng(std::string(dir) + "/home.png");
    const Drawn shown = Collect(home);
    for (const char* key :
         {"UI_Home_Explore", "UI_Home_Endless", "UI_Home_EndlessWave", "UI_Home_Units", "UI_Home_Talents",
          "UI_Home_Store", "UI_Home_Contact", "UI_Home_Rank", "UI_Home_ExploreStars", "UI_Home_Settings",
          "UI_Home_Cloud", "UI_Home_Guide"}) {
        EXPECT_TRUE(shown.texts.count(Shown(key))) << key;
    }
    EXPECT_TRUE(shown.texts.count("0"));  // no explore stars yet
    for (const char* sprite : {"Chapter/Chapter_1", "Chapter/Chapter_3", "Common/icon_gem"}) {
        EXPECT_TRUE(shown.sprites.count(sprite)) << sprite;
    }

    // A tenth of a second on: a new player is offered the guide.
    for (int i = 0; i < 30; ++i) RunGameFrame();
    const Drawn offer = Collect(RenderFrame());
    EXPECT_TRUE(offer.texts.count(Shown("UI_First_Guide_Desc")));
    EXPECT_TRUE(offer.texts.count(Shown("UI_First_Guide_OK")));
    UIManager::Current().CloseAllScreens();

    ASSERT_NE(UIManager::Open<GameGuideUI>(), nullptr);
    for (int i = 0; i < 30; ++i) RunFrame();
    const engine::RgbaImage guideFrame = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) guideFrame.SavePng(std::string(dir) + "/guide.png");
    const Drawn guide = Collect(guideFrame);
    for (const char* key :
         {"UI_Guide_Title", "UI_Guide_Tab_Basics", "UI_Guide_Tab_Explore", "UI_Guide_Sub_Board", "UI_Guide_Page_1"}) {
        EXPECT_TRUE(guide.texts.count(Shown(key))) << key;
    }
    EXPECT_TRUE(guide.sprites.count("Fate/icon_Fate_Beast"));  // the first page's picture
    UIManager::Current().CloseAllScreens();

    ASSERT_NE(UIManager::Open<ContactUsUI>(), nullptr);
    for (int i = 0; i < 30; ++i) RunFrame();
    const Drawn contact = Collect(RenderFrame());
    EXPECT_TRUE(contact.texts.count(Shown("UI_Contact_Community")));
    EXPECT_TRUE(contact.texts.count(Shown("UI_Close")));
    UIManager::Current().CloseAllScreens();

    // In the lobby the settings screen shows its switches and no run buttons.
    ASSERT_NE(UIManager::Open<SettingUI>(), nullptr);
    for (int i = 0; i < 30; ++i) RunFrame();
    const Drawn settings = Collect(RenderFrame());
    for (const char* key : {"UI_Setting_Title", "UI_Setting_Music", "UI_Setting_Sound", "UI_Setting_ColorAssist"}) {
        EXPECT_TRUE(settings.texts.count(Shown(key))) << key;
    }
    EXPECT_FALSE(settings.texts.count(Shown("UI_Setting_ReturnLobby")));
}

}  // namespace
}  // namespace quillfen::test
