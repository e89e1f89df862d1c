// The game started as the program starts it (headless, into the lobby, no
// handler or opener of a test's own), then every lobby screen opened from
// where the game opens it and its buttons pressed through the pointer: each
// screen's texts are filled (no empty text, no raw text key), each operation
// changes the profile as the screen claims, and no join the game reached was
// left uninstalled (the after-test check fails on any reported).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/LobbyPlay.h"
#include "app/play/PlaythroughDriver.h"
#include "engine/core/MissingHook.h"
#include "support/HeadlessGameHost.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/widgets/CommonCurrencyBar.h"

namespace quillfen::test {
namespace {

class LobbyJoinsTest : public HeadlessGameHost {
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
        HeadlessGameHost::TearDown();
    }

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

// The explore button opens the chapter selection, its cards filled; its close goes back to the start screen.
TEST_F(LobbyJoinsTest, TheChapterSelectionOpensWithItsChaptersAndCloses) {
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(start_->exploreBtn.Get(), 0.5));
    auto* chapters = driver_->Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << logs_.Errors();
    driver_->Layout();
    EXPECT_FALSE(PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get()).empty());
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&chapters->GetNode()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(chapters->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_->IsOpen(ChapterSelectUI::ClassName));
    EXPECT_NE(driver_->Screen<StartUI>(), nullptr);
    EXPECT_EQ(Active(), "Lobby");
}

// A new profile's gems do not pay a second deck: the settings' gift spot, tapped eleven times, offers the
// one-time gift of gems. A second deck bought with them on the units screen; the endless button then asks for
// the deck: the new one is picked, and the run starts with it.
TEST_F(LobbyJoinsTest, TheGiftPaysASecondDeckWhichIsPickedForAnEndlessRun) {
    auto* decks = LobbySystems::Get<DeckSystem>();
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_TRUE(decks && currency);
    ASSERT_EQ(decks->GetDecks().size(), 1u);
    const auto bars = PlaythroughDriver::Shown<CommonCurrencyBar>(&start_->GetNode());
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(bars.front()->settingBtn.Get(), 0.5));
    auto* settings = driver_->Screen<SettingUI>();
    ASSERT_NE(settings, nullptr);
    const int before = currency->GetGems();
    for (int tap = 0; tap < SettingUI::kGiftTaps && driver_->Screen<SettingUI>(); ++tap) {
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(settings->giftSpot.Get(), 0.05));
    }
    auto* gift = driver_->Screen<CommonDialogUI>();
    ASSERT_NE(gift, nullptr) << logs_.Errors();
    driver_->Layout();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&gift->GetNode()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(gift->onBtn.Get(), 0.5));
    EXPECT_EQ(currency->GetGems(), before + SettingUI::kGiftGems);
    EXPECT_EQ(bars.front()->gemCountTxt->GetText(), std::to_string(currency->GetGems()));
    const int gems = currency->GetGems();
    const int price = decks->GetDeckSlotPrice();
    ASSERT_LE(price, gems);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(start_->unitsBtn.Get(), 0.5));
    auto* units = driver_->Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(units->deckEditGroup->addDeckBtn.Get(), 0.5));
    auto* dialog = driver_->Screen<ResourceDialogUI>();
    ASSERT_NE(dialog, nullptr) << logs_.Errors();
    driver_->Layout();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&dialog->GetNode()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(dialog->confirmBtn.Get(), 1.0));
    ASSERT_EQ(decks->GetDecks().size(), 2u) << logs_.Errors();
    EXPECT_EQ(currency->GetGems(), gems - price);
    const std::int32_t bought = decks->GetDecks().back()->deckId;
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(units->closeBtn.Get(), 0.5));
    ASSERT_FALSE(driver_->IsOpen(RoleDeckUI::ClassName));

    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->endlessBtn.Get(), 0.5));
    auto* select = driver_->Screen<DeckSelectUI>();
    ASSERT_NE(select, nullptr) << logs_.Errors();
    driver_->Layout();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&select->GetNode()), std::vector<std::string>{});
    const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(select->deckContent.Get());
    ASSERT_EQ(entries.size(), 2u);
    DeckSelectDeckItem* entry = entries.back()->DeckId() == bought ? entries.back() : entries.front();
    ASSERT_EQ(entry->DeckId(), bought);
    if (select->SelectedDeckId() != bought) {
        if (select->SelectedDeckId() >= 0) {
            // The marked deck tapped again is let go; then the bought one.
            for (DeckSelectDeckItem* other : entries) {
                if (other->DeckId() == select->SelectedDeckId()) {
                    ASSERT_NO_FATAL_FAILURE(driver_->Tap(other->clickDeckBtn.Get()));
                }
            }
        }
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(entry->clickDeckBtn.Get()));
    }
    ASSERT_EQ(select->SelectedDeckId(), bought);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(select->startBattleBtn.Get(), 0.5));
    for (int i = 0; i < 300 && !(Active() == "Battle" && driver_->Screen<ShopUI>()); ++i) engine_->AdvanceFrames(1);
    ASSERT_EQ(Active(), "Battle") << logs_.Errors();
    EXPECT_NE(driver_->Screen<ShopUI>(), nullptr);
    EXPECT_EQ(decks->GetEndlessLastDeckId(), bought);
    engine_->AdvanceSeconds(0.5);
    // The HUD's equipment button: the bag and the roles' equipment list.
    auto* status = driver_->Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(status->equipmentsBtn.Get(), 0.5));
    auto* bag = driver_->Screen<EquipmentBagUI>();
    ASSERT_NE(bag, nullptr) << logs_.Errors();
    ASSERT_NE(driver_->Screen<EquipRoleUI>(), nullptr) << logs_.Errors();
    driver_->Layout();
    EXPECT_EQ(LobbyPlay::UnfilledTexts(&bag->GetNode()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(bag->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_->IsOpen(EquipmentBagUI::ClassName));
    EXPECT_FALSE(driver_->IsOpen(EquipRoleUI::ClassName));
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
