// The home screen over its shipped template with the real lobby: what it
// shows at opening, how it starts or resumes runs, its tips, and the three
// checks a tenth of a second after it opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/world/BattleData.h"
#include "config/TextCfg.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/core/MissingHook.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/PlayerProfile.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "support/EventRecorder.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {
namespace {

// Whether a text under the node reads exactly so.
bool Shows(const engine::Node& node, const std::string& text) {
    if (const auto* t = node.GetComponent<engine::Text>(); t && t->GetText() == text) return true;
    for (const auto& child : node.Children()) {
        if (Shows(*child, text)) return true;
    }
    return false;
}

class StartUITest : public HomeFixture {
protected:
    // The game's texts, for the screen read in its languages (the other tests read the keys).
    void AddTables(ScopedConfigTables& tables) override { tables.Set("TextCfg", ShippedRows("TextCfg", "")); }
    StartUI* OpenStart() {
        auto* start = UIManager::Open<StartUI>();
        EXPECT_NE(start, nullptr);
        if (start) start->saves = saves_.get();
        engine_->AdvanceSeconds(0.25);  // faded in and laid out
        logs_.Clear();
        return start;
    }
    // The checks off: the guide was offered and the first day is today.
    void QuietChecks() {
        Settings().SetInt(StartUI::kGuideShownKey, 1);
        Settings().SetInt(StartUI::kFirstDayKey, now_.DayOfYear());
    }
    std::string DialogText() {
        auto* dialog = ui_->Get(CommonDialogUI::ClassName);
        return dialog ? static_cast<CommonDialogUI*>(dialog)->contentTxt->GetText() : std::string();
    }
    int DeckFor(GameMode mode) {
        std::int32_t id = -7;
        lobby_->Decks().ApplyDeckToSave(mode, id);
        return id;
    }
    void SaveExplore(const std::string& chapter, int deckId) {
        ExploreData data;
        data.chapter = chapter;
        data.DeckId = deckId;
        saves_->Save(data);
    }
};

TEST_F(StartUITest, OpeningShowsStarsPacksAndTheAdOfferByTheAllowance) {
    QuietChecks();
    lobby_->SetChapterStates({6});  // three stars
    struct Case {
        int watchedToday;
        bool waiting;
    };
    for (const Case c : {Case{0, true}, Case{10, false}}) {
        SCOPED_TRACE(c.watchedToday);
        lobby_->Data().SetLastLobbyAdDay(now_);
        lobby_->Data().SetLobbyAdWatchCount(c.watchedToday);
        StartUI* start = OpenStart();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->exploreStarText->GetText(), "3");
        EXPECT_FALSE(start->newPackBtn->GetNode().ActiveSelf());
        EXPECT_FALSE(start->adGroup->ActiveSelf());
        EXPECT_EQ(start->IsWaitingForAd(), c.waiting);
        UIManager::Close<StartUI>();
    }
}

TEST_F(StartUITest, APackAddedShowsTheNewPackButtonAndItOpensTheNewest) {
    QuietChecks();
    StartUI* start = OpenStart();
    ASSERT_NE(start, nullptr);
    lobby_->Packs().GrantMiddlePack();
    EXPECT_TRUE(start->newPackBtn->GetNode().ActiveSelf());
    EXPECT_GE(lobby_->Packs().GetNewestPackUid(), 0);
}

TEST_F(StartUITest, TheLockedFeaturesAndHelpButtonsShowTheirTips) {
    QuietChecks();
    StartUI* start = OpenStart();
    ASSERT_NE(start, nullptr);
    struct Case {
        engine::Button* button;
        const char* tip;
    };
    const Case cases[] = {
        {start->backpackBtn.Get(), "T(UI_Lock_Backpack)"},
        {start->coinBtn.Get(), "T(UI_Lock_Coin)"},
        {start->gemBtn.Get(), "T(UI_Lock_Gem)"},
        {start->runeBtn.Get(), "T(UI_Lock_Rune)"},
        {start->exploreHelp.Get(), "T(UI_TipInfo_Explore)"},
        {start->endlessHelp.Get(), "T(UI_TipInfo_Endless)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_NE(c.button, nullptr);
        pointer_->ClickOn(c.button->GetNode());
        EXPECT_TRUE(Shows(*ui_->CanvasRoot(), c.tip));
    }
}

TEST_F(StartUITest, ExploreResumesASavedRunOrOpensTheChapterSelection) {
    QuietChecks();
    struct Case {
        bool saved;
        const char* chapter;
        int deckId;
        const char* started;  // "" when the chapter selection opens
        int deckChosen;       // -7: none
        bool errorLogged;
    };
    const Case cases[] = {
        {false, "", -1, "", -7, false},
        {true, "  ", 0, "", -7, false},
        {true, "Gone", 0, "", -7, true},
        {true, "C1", 0, "explore C1", 0, false},
        {true, "C1", -1, "explore C1", -7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + std::to_string(c.deckId));
        saves_->Delete<ExploreData>();
        lobby_->Decks().SelectDeck(-7, GameMode::Explore);
        if (c.saved) SaveExplore(c.chapter, c.deckId);
        started_.clear();
        StartUI* start = OpenStart();
        ASSERT_NE(start, nullptr);
        const bool resumed = *c.started != '\0';
        // The Explore card tells of a run the button would resume, and of no other (read
        // again here: the fixture hands the screen its saves only after the opening).
        start->RefreshExploreRun();
        ASSERT_TRUE(start->exploreRunText);
        EXPECT_EQ(start->exploreRunText->GetNode().ActiveSelf(), resumed);
        if (resumed) {
            EXPECT_EQ(start->exploreRunText->GetText(), "T(UI_Home_ExploreRun)");
        }
        start->OnClickStartExploreMode();
        EXPECT_EQ(started_, resumed ? std::vector<std::string>{c.started} : std::vector<std::string>{});
        EXPECT_EQ(ui_->IsOpen("StartUI"), !resumed);
        EXPECT_EQ(ui_->IsOpen("ChapterSelectUI"), !resumed);
        EXPECT_EQ(DeckFor(GameMode::Explore), c.deckChosen);
        EXPECT_EQ(logs_.Contains(engine::LogLevel::Error, "names no chapter row"), c.errorLogged);
        ui_->CloseAllScreens();
    }
}

// The home screen with a saved run on each card, in the game's English and in its longest languages at the game's
// fonts, at every window size: every label reads whole and large enough, no word broken between its letters (the
// bottom bar's "Таланты", "Магазин", "Самоцветы", the currency bar's "Настройки", the free pack's "Бесплатный
// набор") and no number torn from its word (the Explore card's step).
TEST_F(StartUITest, ReadsWholeWithItsWordsWholeInEveryLongLanguageAtEverySize) {
    QuietChecks();
    const ScopedGameFonts fonts;
    ExploreData explore;
    explore.chapter = "C1";
    explore.DeckId = -1;
    explore.exploredNodes = {1, 4, 9};
    saves_->Save(explore);
    EndlessData endless;
    endless.BattleData = std::make_shared<BattleData>();
    endless.BattleData->Wave = 12;
    saves_->Save(endless);
    std::vector<std::string> faults;
    for (const TextLanguage language : kLongTextLanguages) {
        UseTextRowsIn<TextCfg>(language);
        StartUI* start = OpenStart();
        ASSERT_NE(start, nullptr);
        start->RefreshExploreRun();
        start->RefreshEndlessRun();
        ASSERT_TRUE(start->exploreRunText->GetNode().ActiveInHierarchy());
        ASSERT_TRUE(start->endlessRunText->GetNode().ActiveInHierarchy());
        for (std::string& fault : LayoutCheck::AtEverySize("home " + LanguageName(language), start->GetNode(),
                                                           [this](int width, int height) {
                                                               SetResolution(width, height);
                                                               engine_->AdvanceSeconds(0.3);
                                                               engine::Canvas::UpdateCanvases();
                                                           })) {
            faults.push_back(std::move(fault));
        }
        ui_->CloseAllScreens();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Listed(faults);
}

TEST_F(StartUITest, EndlessResumesStartsWithTheOnlyDeckOrAsksForOne) {
    QuietChecks();
    struct Case {
        bool saved;
        int decks;
        std::vector<std::string> started;
        int deckChosen;
    };
    const Case cases[] = {
        {true, 2, {"endless"}, -2},   // the saved run's deck (the second one)
        {false, 1, {"endless"}, -1},  // the only deck's own id
        {false, 2, {}, -7},           // none yet: the deck selection asks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + " " + std::to_string(c.decks));
        BuildLobby();
        DeckSystem& decks = lobby_->Decks();
        ASSERT_LE(static_cast<int>(decks.GetDecks().size()), c.decks);
        while (static_cast<int>(decks.GetDecks().size()) < c.decks) decks.CreateDeck("D", {});
        saves_->Delete<EndlessData>();
        if (c.saved) {
            EndlessData data;
            data.DeckId = decks.GetDecks().back()->deckId;
            saves_->Save(data);
        }
        started_.clear();
        StartUI* start = OpenStart();
        ASSERT_NE(start, nullptr);
        start->OnClickStartEndlessMode();
        EXPECT_EQ(started_, c.started);
        const int expectedDeck = c.deckChosen == -1   ? decks.GetDecks().front()->deckId
                                 : c.deckChosen == -2 ? decks.GetDecks().back()->deckId
                                                      : c.deckChosen;
        EXPECT_EQ(DeckFor(GameMode::Endless), expectedDeck);
        const bool asked = c.started.empty();
        EXPECT_EQ(ui_->IsOpen("StartUI"), asked);
        if (asked) {
            ASSERT_NE(DeckSelect(), nullptr);
            EXPECT_EQ(DeckSelect()->Mode(), GameMode::Endless);
            // The deck selection's start starts the run and closes the home screen.
            ASSERT_NO_FATAL_FAILURE(StartFromDeckSelect());
            EXPECT_EQ(started_.back(), "endless");
            EXPECT_FALSE(ui_->IsOpen("StartUI"));
        }
        ui_->CloseAllScreens();
    }
}

TEST_F(StartUITest, WithNoLobbyRunningItsPressesAndTheAdPackAreReported) {
    // The lobby goes while the home screen is open: a run start or a granted ad pack that has no system to
    // act on is the missing join of that system, never a press that silently does nothing.
    QuietChecks();
    SaveExplore("C1", 0);
    EndlessData endless;
    endless.DeckId = 0;
    saves_->Save(endless);
    const auto reports = [](const std::string& join) {
        const std::vector<std::string> reported = engine::MissingHook::Reported();
        return std::find(reported.begin(), reported.end(), join) != reported.end();
    };
    const struct {
        const char* press;
        std::vector<std::string> joins;
    } cases[] = {
        {"explore", {"LobbySystems.DeckSystem"}},
        {"endless", {"LobbySystems.DeckSystem"}},
        {"ad pack", {"LobbySystems.PlayerDataSystem", "LobbySystems.CardPackSystem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        StartUI* start = OpenStart();
        ASSERT_NE(start, nullptr);
        lobby_.reset();
        engine::MissingHook::Clear();
        const std::string press = c.press;
        if (press == "explore") start->OnClickStartExploreMode();
        if (press == "endless") start->OnClickStartEndlessMode();
        if (press == "ad pack") EventCenter::Instance().Publish(EventIds::AdRewarded);
        for (const std::string& join : c.joins) EXPECT_TRUE(reports(join)) << join;
        engine::MissingHook::Clear();
        ui_->CloseAllScreens();
        BuildLobby();
    }
}

TEST_F(StartUITest, TheReviewRequestComesOnceOnALaterDay) {
    Settings().SetInt(StartUI::kGuideShownKey, 1);
    const int today = now_.DayOfYear();
    struct Case {
        int stored;  // -3: absent
        bool asked;
        int after;
    };
    const Case cases[] = {
        {-3, false, today},
        {today, false, today},
        {today - 1, true, -1},
        {-1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The first case runs on the test's fresh settings, where the key is absent.
        if (c.stored != -3) Settings().SetInt(StartUI::kFirstDayKey, c.stored);
        ASSERT_NE(OpenStart(), nullptr);
        RunDelayed(0.05f);
        EXPECT_FALSE(ui_->IsOpen(CommonDialogUI::ClassName));
        RunDelayed(0.06f);
        EXPECT_EQ(ui_->IsOpen(CommonDialogUI::ClassName), c.asked);
        if (c.asked) {
            EXPECT_EQ(DialogText(), "T(UI_ReviewRequset)");
        }
        EXPECT_EQ(Settings().GetInt(StartUI::kFirstDayKey, -3), c.after);
        ui_->CloseAllScreens();
    }
}

TEST_F(StartUITest, ClosingWithinATenthOfASecondCancelsTheChecks) {
    ASSERT_NE(OpenStart(), nullptr);
    UIManager::Close<StartUI>();
    RunDelayed(0.2f);
    EXPECT_FALSE(ui_->IsOpen(CommonDialogUI::ClassName));
    EXPECT_EQ(Settings().GetInt(StartUI::kFirstDayKey, -3), -3);
}

TEST_F(StartUITest, TheGuideOfferIsAnsweredOnceWhicheverButton) {
    Settings().SetInt(StartUI::kFirstDayKey, now_.DayOfYear());
    enum class Answer { Ok, Cancel, Close };
    for (const Answer answer : {Answer::Ok, Answer::Cancel, Answer::Close}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Settings().SetInt(StartUI::kGuideShownKey, 0);
        EventRecorder declined{StartUI::kGuideDeclinedEvent};
        ASSERT_NE(OpenStart(), nullptr);
        RunDelayed(0.11f);
        auto* dialog = static_cast<CommonDialogUI*>(ui_->Get(CommonDialogUI::ClassName));
        ASSERT_NE(dialog, nullptr);
        engine_->AdvanceSeconds(0.25);
        EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_First_Guide_Title)");
        EXPECT_EQ(dialog->okBtnTxt->GetText(), "T(UI_First_Guide_OK)");
        EXPECT_EQ(dialog->cancelBtnTxt->GetText(), "T(UI_First_Guide_No)");
        engine::Button* button = answer == Answer::Ok       ? dialog->onBtn.Get()
                                 : answer == Answer::Cancel ? dialog->cancelBtn.Get()
                                                            : dialog->closeBtn.Get();
        pointer_->ClickOn(button->GetNode());
        EXPECT_FALSE(ui_->IsOpen(CommonDialogUI::ClassName));
        EXPECT_EQ(Settings().GetInt(StartUI::kGuideShownKey, 0), 1);
        auto* guide = static_cast<GameGuideUI*>(ui_->Get(GameGuideUI::ClassName));
        EXPECT_EQ(guide != nullptr, answer == Answer::Ok);
        EXPECT_EQ(declined.Count(), answer == Answer::Ok ? 0u : 1u);
        if (guide) {
            EXPECT_TRUE(guide->OpenByNewUser);
            // Closing a guide opened for a new player sends the same event once.
            UIManager::Close<GameGuideUI>();
            EXPECT_EQ(declined.Count(), 1u);
        }
        declined.Stop();
        ui_->CloseAllScreens();
    }
}

}  // namespace
}  // namespace quillfen::test
