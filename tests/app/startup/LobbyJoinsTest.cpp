// The game started as the program starts it (headless, into the lobby, no
// handler or opener of a test's own), then every lobby screen opened from
// where the game opens it and its buttons pressed through the pointer: each
// screen's texts are filled (no empty text, no raw text key), each operation
// changes the profile as the screen claims, and no join the game reached was
// left uninstalled (the after-test check fails on any reported).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/play/LobbyPlay.h"
#include "app/play/PlaythroughDriver.h"
#include "app/play/PlaythroughHost.h"
#include "engine/core/MissingHook.h"
#include "support/HeadlessGame.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/StartUI.h"
#include "ui/widgets/CommonCurrencyBar.h"

namespace quillfen::test {
namespace {

class LobbyJoinsTest : public HeadlessGameTest, public PlaythroughHost {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        engine_->AdvanceSeconds(0.5);
        driver_ = std::make_unique<PlaythroughDriver>(*this);
        // A new player may be offered the guide over the start screen: declined.
        if (auto* offer = driver_->Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->cancelBtn.Get(), 0.5));
        }
        start_ = driver_->Screen<StartUI>();
        ASSERT_NE(start_, nullptr) << logs_.Errors();
        lobby_ = std::make_unique<LobbyPlay>(*this, *driver_);
    }
    void TearDown() override {
        lobby_.reset();
        driver_.reset();
        HeadlessGameTest::TearDown();
    }

    void AdvanceSeconds(double seconds) override { engine_->AdvanceSeconds(seconds); }
    void AdvanceFrame(double seconds) override { engine_->AdvanceFrames(1, seconds); }
    std::string ActiveScene() const override { return Active(); }
    std::filesystem::path DataFolder() const override { return engine_->TempDir() / "data"; }
    std::string Errors() const override { return logs_.Errors(); }
    void Restart() override { FAIL() << "the lobby test does not restart the game"; }

    // The newest tip shown over the screens (null when none is).
    static TipMessageUI* LastTip() {
        const auto tips = PlaythroughDriver::Shown<TipMessageUI>(UIManager::Current().CanvasRoot());
        return tips.empty() ? nullptr : tips.back();
    }
    // A tap on a screen's own button that opens the screen by name; its texts filled; its close button.
    template <class Screen>
    void OpensAndCloses(engine::Button* button) {
        SCOPED_TRACE(std::string(Screen::ClassName));
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(button, 0.5));
        auto* screen = driver_->Screen<Screen>();
        ASSERT_NE(screen, nullptr) << logs_.Errors();
        engine_->AdvanceSeconds(0.5);
        driver_->Layout();
        EXPECT_EQ(LobbyPlay::UnfilledTexts(&screen->GetNode()), std::vector<std::string>{});
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(screen->closeBtn.Get(), 0.5));
        EXPECT_FALSE(driver_->IsOpen(Screen::ClassName));
    }

    std::unique_ptr<PlaythroughDriver> driver_;
    std::unique_ptr<LobbyPlay> lobby_;
    StartUI* start_ = nullptr;
};

TEST_F(LobbyJoinsTest, TheStartScreenShowsItsTextsAndItsCurrencyBar) {
    // The layout leaves the endless mode's wave line empty (it has no text of its own, and the screen writes
    // none); every other text is filled.
    std::vector<std::string> unfilled = LobbyPlay::UnfilledTexts(&start_->GetNode());
    std::erase(unfilled, "Wave []");
    EXPECT_EQ(unfilled, std::vector<std::string>{});
    const auto bars = PlaythroughDriver::Shown<CommonCurrencyBar>(&start_->GetNode());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FALSE(bars.front()->gemCountTxt->GetText().empty());
}

// The contact and guide screens open and close; the help buttons and the features not in this game yet answer
// with a tip of their own text; the leaderboard button asks the local stand-in, which has no board to show.
TEST_F(LobbyJoinsTest, TheStartScreensOtherButtonsOpenTheirScreensOrTellWhy) {
    ASSERT_NO_FATAL_FAILURE(OpensAndCloses<ContactUsUI>(start_->contactBtn.Get()));
    const auto bars = PlaythroughDriver::Shown<CommonCurrencyBar>(&start_->GetNode());
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(OpensAndCloses<GameGuideUI>(bars.front()->gameGuidBtn.Get()));
    for (engine::Button* button : {start_->exploreHelp.Get(), start_->endlessHelp.Get(), start_->backpackBtn.Get(),
                                   start_->coinBtn.Get(), start_->gemBtn.Get(), start_->runeBtn.Get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->GetNode().Name());
        TipMessageUI* before = LastTip();
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(button, 0.2));
        TipMessageUI* tip = LastTip();
        ASSERT_NE(tip, nullptr) << logs_.Errors();
        EXPECT_NE(tip, before);
        EXPECT_EQ(LobbyPlay::UnfilledTexts(&tip->GetNode()), std::vector<std::string>{});
        engine_->AdvanceSeconds(3.0);  // the tip fades
    }
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(start_->rankBtn.Get(), 0.5));
    EXPECT_NE(driver_->Screen<StartUI>(), nullptr);
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, ATalentIsLearntWithTheNewPlayersPoint) {
    ASSERT_NO_FATAL_FAILURE(lobby_->LearnTalent());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, ACardPackIsBoughtWithGemsAndItsCardsKept) {
    ASSERT_NO_FATAL_FAILURE(lobby_->BuyAndOpenPack());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, ASettingsSwitchIsKeptFromOneOpeningToTheNext) {
    ASSERT_NO_FATAL_FAILURE(lobby_->FlipSetting());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, TheProfileIsBackedUpToTheLocalCloudAndItsTimeShown) {
    ASSERT_NO_FATAL_FAILURE(lobby_->BackUpToCloud());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, TheUnitsScreensInfoButtonOpensTheRoleGrowthScreen) {
    ASSERT_NO_FATAL_FAILURE(lobby_->LookAtRoleGrowth());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

TEST_F(LobbyJoinsTest, ADeckIsEditedAndSaved) {
    ASSERT_NO_FATAL_FAILURE(lobby_->EditDeck());
    EXPECT_TRUE(engine::MissingHook::Reported().empty());
}

}  // namespace
}  // namespace quillfen::test
