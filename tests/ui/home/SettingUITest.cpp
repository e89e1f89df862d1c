// The settings screen during a run: give-up and lobby buttons, the give-up
// question by mode, the three switches stored at once, and the apology gift behind eleven taps.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/AudioManager.h"
#include "assets/ColorAssistSetting.h"
#include "engine/core/MissingHook.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "config/TextCfg.h"
#include "support/LayoutCheck.h"
#include "support/GameTexts.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/home/SettingUI.h"

namespace quillfen::test {
namespace {

// Drives the settings screen by clicks and by direct handler calls, then checks what came of them:
// the runs recorded in started_, the dialog's texts, the stored settings and the lobby's gems.
// Opening, closing and sliding take time, so the tests advance the engine between a step and the
// next one that depends on it. The colour setting and the missing-hook reports are reached through
// static access and can outlive a test, so tests put them in a known state before relying on them.
class SettingUITest : public HomeFixture {
protected:
    // The text rows serve the layout test, which reads the screen in real languages. The other
    // tests compare keys in the form "T(UI_GiveUp)".
    void AddTables(ScopedConfigTables& tables) override { tables.Set("TextCfg", ShippedRows("TextCfg", "")); }
    void SetUp() override {
        HomeFixture::SetUp();
        // Explore is the starting mode for each test; the give-up test replaces it case by case.
        home_->mode = GameMode::Explore;
    }
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    // Callers therefore have to check for null themselves. The quarter second lets the opening
    // pass before anything is clicked.
    SettingUI* OpenSettings() {
        auto* settings = UIManager::Open<SettingUI>();
        EXPECT_NE(settings, nullptr);
        engine_->AdvanceSeconds(0.25);
        return settings;
    }
    // Gives null when there is no dialog, since casting a null pointer keeps it null; the gift
    // test relies on this.
    CommonDialogUI* Dialog() { return static_cast<CommonDialogUI*>(ui_->Get(CommonDialogUI::ClassName)); }
};

TEST_F(SettingUITest, DuringARunTheScreenOffersGivingUpAndTheLobby) {
    SettingUI* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->restartBtn->ActiveSelf());
    EXPECT_TRUE(settings->returnLobbyBtn->ActiveSelf());
    EXPECT_FALSE(settings->iosDetailGroup->ActiveSelf());
    EXPECT_EQ(settings->restartTxt->GetText(), "T(UI_GiveUp)");
    // Leaving asks first, and says that the shop phase is not kept; only the confirm leaves.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "confirmed" : "cancelled");
        // Each pass needs an open screen, because pressing the lobby button closes it. On the
        // first pass it is still open from the checks above.
        settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        pointer_->ClickOn(settings->returnLobbyButton->GetNode());
        EXPECT_FALSE(ui_->IsOpen(SettingUI::ClassName));
        CommonDialogUI* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->contentTxt->GetText(), "T(UI_Setting_ReturnLobby_Alert)");
        engine_->AdvanceSeconds(0.25);
        pointer_->ClickOn((ok ? dialog->onBtn : dialog->cancelBtn)->GetNode());
        // started_ is not cleared between the passes, so the cancelled one runs first: it must
        // leave the list empty, and the confirmed one must then add exactly one "lobby".
        EXPECT_EQ(started_, ok ? std::vector<std::string>{"lobby"} : std::vector<std::string>{});
        ui_->CloseAllScreens();
        engine_->AdvanceSeconds(0.5);
    }
}

TEST_F(SettingUITest, GivingUpAsksByModeAndRestartsOnlyOnOk) {
    struct Case {
        GameMode mode;
        const char* message;
        bool ok;
    };
    // Endless and Simulator share a question, so the message alone does not tell them apart. The
    // Endless case takes the cancel button, which must start nothing.
    const Case cases[] = {{GameMode::Explore, "T(UI_GameUP_Alert)", true},
                          {GameMode::Endless, "T(UI_EndlessGiveUp)", false},
                          {GameMode::Simulator, "T(UI_EndlessGiveUp)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        home_->mode = c.mode;
        started_.clear();
        SettingUI* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        settings->OnClickRestart();
        EXPECT_FALSE(ui_->IsOpen(SettingUI::ClassName));  // closed before the answer
        CommonDialogUI* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->titleTxt->GetText(), "T(UI_Prompt)");
        EXPECT_EQ(dialog->contentTxt->GetText(), c.message);
        (c.ok ? dialog->onBtn : dialog->cancelBtn)->OnClick().Invoke();
        EXPECT_EQ(started_, c.ok ? std::vector<std::string>{"restart"} : std::vector<std::string>{});
        ui_->CloseAllScreens();
        // Lets the closing finish before the next case opens the screen again.
        engine_->AdvanceSeconds(0.5);
    }
}

TEST_F(SettingUITest, TheColourSwitchTakesEffectAtOnce) {
    ColorAssistSetting::Instance().SetOn(false);
    SettingUI* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->colorSliderButton->IsOn());
    pointer_->ClickOn(settings->colorSliderButton->GetNode());
    engine_->AdvanceSeconds(0.2);  // the slide
    EXPECT_TRUE(ColorAssistSetting::Instance().IsOn());
    // The setting is a shared instance, so it is put back to off for whatever runs next.
    ColorAssistSetting::Instance().SetOn(false);
}

// In the game's English and in its longest languages, at every window size, the screen of a run reads whole and
// large enough, with nothing on anything else.
TEST_F(SettingUITest, ReadsWholeAndLargeEnoughInEveryLongLanguageAtEverySize) {
    const ScopedGameFonts fonts;
    std::vector<std::string> faults;
    for (const TextLanguage language : kLongTextLanguages) {
        // The rows are switched before the screen opens, so that its labels are filled in this
        // language.
        UseTextRowsIn<TextCfg>(language);
        SettingUI* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        // The callback applies one window size, then lets time and a canvas pass settle the
        // layout. Faults are gathered over all languages and reported together, so one run lists
        // them all.
        for (std::string& fault : LayoutCheck::AtEverySize("settings " + LanguageName(language), settings->GetNode(),
                                                           [this](int width, int height) {
                                                               SetResolution(width, height);
                                                               engine_->AdvanceSeconds(0.3);
                                                               engine::Canvas::UpdateCanvases();
                                                           })) {
            faults.push_back(std::move(fault));
        }
        settings->Close();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Listed(faults);
}

TEST_F(SettingUITest, EachSwitchIsStoredAtOnceAndTheNextOpeningShowsIt) {
    // The widgets are given as pointers to members, since the screen is closed and opened again
    // within a case and the same entry must work on both instances.
    struct Case {
        const char* name;
        std::string_view key;
        engine::ComponentRef<SliderButton> SettingUI::*slider;
        engine::ComponentRef<engine::Text> SettingUI::*state;
        int storedWhenOff;  // music and sound store "muted", colour assist stores "on"
    };
    // The last column follows from what is stored: switching music off writes muted = 1, while
    // switching colour assist off writes on = 0.
    const Case cases[] = {
        {"music", AudioManager::kMusicMuteKey, &SettingUI::musicSliderButton, &SettingUI::musicStateTxt, 1},
        {"sound", AudioManager::kSoundMuteKey, &SettingUI::audioSliderButton, &SettingUI::audioStateTxt, 1},
        {"colour", ColorAssistSetting::kStoredKey, &SettingUI::colorSliderButton, &SettingUI::colorStateTxt, 0}};
    // What the player sees of a switch: its words, its track's colour, its knob on the state's side, and an
    // off-state veil that never hides the track under a solid block.
    const auto shows = [](SettingUI& settings, const Case& c) {
        const SliderButton* slider = (settings.*c.slider).Get();
        const engine::Image* track = slider->GetNode().GetComponent<engine::Image>();
        const engine::Image* veil = slider->closeImg.Get();
        const bool veiled = veil->GetNode().ActiveInHierarchy();
        // The veil's own alpha is multiplied by that of the canvas groups around it, so even an
        // opaque colour passes if the groups bring the product below 0.5.
        EXPECT_LT(veil->GetColor().a * engine::CanvasGroup::AlphaAt(veil->GetNode()), 0.5f);
        EXPECT_EQ(veiled, !slider->IsOn());
        // The green channel alone stands for the track's colour and must equal the "on" colour's
        // exactly; anything else is reported as grey.
        const bool green = track->GetColor().g == SettingUI::SwitchOnColor.g;
        const float knob = slider->handler->GetNode().LocalPosition().x;
        // The distance from the middle is checked apart from the side. A knob at 30 passes for a
        // switch that is on, one at -30 only for one that is off, and one at 5 for neither.
        EXPECT_GT(std::abs(knob), 20.0f) << "the knob stays in the middle";
        EXPECT_EQ(knob > 0.0f, slider->IsOn());
        return (settings.*c.state)->GetText() + (green ? " green" : " grey");
    };
    // All three start switched on, so that a single click per case is a change to off.
    audio_->SetMusicMuted(false);
    audio_->SetSoundMuted(false);
    ColorAssistSetting::Instance().SetOn(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingUI* settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        SliderButton* slider = (settings->*c.slider).Get();
        ASSERT_NE(slider, nullptr);
        EXPECT_TRUE(slider->IsOn());
        EXPECT_EQ(shows(*settings, c), "T(UI_Setting_On) green");
        pointer_->ClickOn(slider->GetNode());
        // The knob has to finish its slide before its position is read.
        engine_->AdvanceSeconds(0.2);
        // The default of -1 tells a missing key from a stored 0, which is the value expected for
        // colour assist.
        EXPECT_EQ(Settings().GetInt(c.key, -1), c.storedWhenOff);
        EXPECT_EQ(shows(*settings, c), "T(UI_Setting_Off) grey");
        settings->Close();
        engine_->AdvanceSeconds(0.5);
        settings = OpenSettings();
        ASSERT_NE(settings, nullptr);
        EXPECT_FALSE((settings->*c.slider)->IsOn());
        EXPECT_EQ(shows(*settings, c), "T(UI_Setting_Off) grey");
        settings->Close();
        engine_->AdvanceSeconds(0.5);
    }
    // Asks the owners of the settings, not the screen: each click must have reached its own one,
    // and no later case may have switched an earlier one back.
    EXPECT_TRUE(audio_->IsMusicMuted());
    EXPECT_TRUE(audio_->IsSoundMuted());
    EXPECT_FALSE(ColorAssistSetting::Instance().IsOn());
}

TEST_F(SettingUITest, ElevenTapsWithinFiveSecondsOfferTheGiftOnce) {
    SettingUI* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // Ten taps, then the window runs out: counting starts again.
    for (int i = 0; i < 10; ++i) settings->OnGiftTouch();
    EXPECT_EQ(settings->GiftTapCount(), 10);
    // Just past the five-second window, so the ten taps must be forgotten.
    engine_->AdvanceSeconds(5.2);
    EXPECT_EQ(settings->GiftTapCount(), 0);
    EXPECT_EQ(Dialog(), nullptr);

    const int gems = lobby_->Currency().GetGems();
    // Eleven taps are needed from zero. Had the earlier ten still counted, the first of these
    // would already have made the offer.
    for (int i = 0; i < 11; ++i) settings->OnGiftTouch();
    EXPECT_FALSE(ui_->IsOpen(SettingUI::ClassName));
    CommonDialogUI* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleTxt->GetText(), "T(Bug_gift_title)");
    dialog->onBtn->OnClick().Invoke();
    // The gems come with the OK of the dialog, and the profile's flag is set along with them; that
    // flag is what turns down the second round below.
    EXPECT_EQ(lobby_->Currency().GetGems(), gems + SettingUI::kGiftGems);
    EXPECT_TRUE(lobby_->Data().IsBugGiftUsed());
    engine_->AdvanceSeconds(0.5);

    // Once granted, the eleventh tap only says so.
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    for (int i = 0; i < 11; ++i) settings->OnGiftTouch();
    EXPECT_TRUE(ui_->IsOpen(SettingUI::ClassName));
    EXPECT_FALSE(ui_->IsOpen(CommonDialogUI::ClassName));
    // Still a single gift above the starting amount: the second eleven taps added nothing.
    EXPECT_EQ(lobby_->Currency().GetGems(), gems + SettingUI::kGiftGems);
}

TEST_F(SettingUITest, WithNoLobbyRunningTheGiftIsReportedAndOpeningIsNot) {
    // The gift is offered, then the lobby goes before its OK: there is no profile to grant it to.
    SettingUI* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    for (int i = 0; i < 11; ++i) settings->OnGiftTouch();
    CommonDialogUI* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog stays open without the lobby, so its OK has to look for the systems at the moment
    // it is pressed.
    lobby_.reset();
    dialog->onBtn->OnClick().Invoke();
    EXPECT_EQ(engine::MissingHook::Reported(),
              (std::vector<std::string>{"LobbySystems.PlayerDataSystem", "LobbySystems.PlayerCurrencySystem"}));
    // Reports add up until cleared, and the next part expects to start from an empty list.
    engine::MissingHook::Clear();
    engine_->AdvanceSeconds(0.5);

    // Opened with no lobby the screen says nothing; the eleventh tap is reported and offers no gift.
    settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    for (int i = 0; i < 11; ++i) settings->OnGiftTouch();
    // Only the profile is reported this time: the tap stops where it cannot tell whether the gift
    // was used, before any gems are involved.
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"LobbySystems.PlayerDataSystem"});
    EXPECT_FALSE(ui_->IsOpen(CommonDialogUI::ClassName));
    engine::MissingHook::Clear();
}

}  // namespace
}  // namespace quillfen::test
