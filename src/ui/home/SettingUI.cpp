/*
 * Fills three switches from the music, sound and colour assist services when the screen opens, and
 * hands each change straight back to them, so the screen keeps no copy of its own. Giving up a run
 * and going back to the lobby are asked through the common dialog, and this screen closes right
 * after asking. The dialog's answers can therefore run once the screen is gone, and they capture
 * nothing of it. A tap counter with a numbered time window leads to the gift, and the profile's
 * flag decides whether it is still to be had.
 */
#include "ui/home/SettingUI.h"

#include "assets/AudioManager.h"
#include "assets/ColorAssistSetting.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/IExploreMapScreen.h"
#include "ui/ScreenNames.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"
#include "ui/shop/DocumentLinks.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// The gift's OK: the flag is looked at again, so the gift is granted once per profile.
bool GrantBugGift() {
    auto* data = LobbySystems::GetSystem<PlayerDataSystem>();
    auto* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
    // With either system missing nothing is granted and the flag stays unset, so the gift can
    // still be claimed later. Gems and flag belong together: without the flag, the OK of a second
    // gift dialog would add another 1000.
    if (data && currency && !data->IsBugGiftUsed()) {
        currency->AddGems(SettingUI::kGiftGems);
        data->MarkBugGiftUsed();
        UIManager::ShowTip(Localization::GetText("Bug_gift_tip"));
    }
    return true;
}

// Goes by the active scene's name. With no active scene the answer is false, and OnOpen then sets
// the screen up as it does during a run.
bool InLobby() {
    const engine::Scene* scene = engine::Engine::Current().Scenes().ActiveScene();
    return scene && scene->Name() == "Lobby";
}

}  // namespace

void SettingUI::ShowSwitchState(SliderButton* slider, engine::Text* state) {
    if (!slider) return;
    // Read from the slider itself, so the colour and the word agree with what the switch holds at
    // this moment.
    const bool on = slider->IsOn();
    // The track says it too, so the state reads without the words.
    if (engine::Image* track = slider->GetNode().GetComponent<engine::Image>()) {
        track->SetColor(on ? SwitchOnColor : SwitchOffColor);
    }
    if (state) state->SetText(Localization::GetText(on ? "UI_Setting_On" : "UI_Setting_Off"));
}

// Falls back to the global instance when the screen has no UI manager.
AudioManager& SettingUI::Audio() const {
    return Manager() ? Manager()->Audio() : AudioManager::Instance();
}

// The keys are the names used by the layout and must match it. restartBtn and returnLobbyBtn are
// nodes to show or hide, while restartButton and returnLobbyButton take the taps.
void SettingUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("musicSliderButton", musicSliderButton);
    r.Bind("audioSliderButton", audioSliderButton);
    r.Bind("colorSliderButton", colorSliderButton);
    r.Bind("restartBtn", restartBtn);
    r.Bind("restartTxt", restartTxt);
    r.Bind("returnLobbyBtn", returnLobbyBtn);
    r.Bind("iosDetailGroup", iosDetailGroup);
    r.Bind("iosPrivacyBtn", iosPrivacyBtn);
    r.Bind("iosServiceBtn", iosServiceBtn);
    r.Bind("restartButton", restartButton);
    r.Bind("returnLobbyButton", returnLobbyButton);
    r.Bind("giftSpot", giftSpot);
    r.Bind("closeBtn", closeBtn);
    r.Bind("musicStateTxt", musicStateTxt);
    r.Bind("audioStateTxt", audioStateTxt);
    r.Bind("colorStateTxt", colorStateTxt);
}

void SettingUI::OnOpen() {
    UIBase::OnOpen();
    AudioManager& audio = Audio();
    if (SliderButton* s = musicSliderButton.Get()) {
        // The service stores "muted" and the switch shows "on", so the value is turned round here
        // and again in OnClickMusicToggle: muted gives a switch that is off, and switching it on
        // sends SetMusicMuted(false). The state is set before the handler is attached, so filling
        // in the switch cannot run this handler. The sound switch works the same way; colour
        // assist is stored as "on" and needs no turning.
        s->SetIsOn(!audio.IsMusicMuted());
        s->onValueChanged = [this](bool on) {
            OnClickMusicToggle(on);
            ShowSwitchState(musicSliderButton.Get(), musicStateTxt.Get());
        };
        ShowSwitchState(s, musicStateTxt.Get());
    }
    if (SliderButton* s = audioSliderButton.Get()) {
        s->SetIsOn(!audio.IsSoundMuted());
        s->onValueChanged = [this](bool on) {
            OnClickAudioToggle(on);
            ShowSwitchState(audioSliderButton.Get(), audioStateTxt.Get());
        };
        ShowSwitchState(s, audioStateTxt.Get());
    }
    if (SliderButton* s = colorSliderButton.Get()) {
        s->SetIsOn(ColorAssistSetting::Instance().IsOn());
        s->onValueChanged = [this](bool on) {
            OnClickColorToggle(on);
            ShowSwitchState(colorSliderButton.Get(), colorStateTxt.Get());
        };
        ShowSwitchState(s, colorStateTxt.Get());
    }
    if (engine::Node* n = iosDetailGroup.Get()) n->SetActive(false);
    const bool lobby = InLobby();
    // The two run actions are hidden in the lobby, where there is no run to leave.
    if (engine::Node* n = restartBtn.Get()) n->SetActive(!lobby);
    if (engine::Node* n = returnLobbyBtn.Get()) n->SetActive(!lobby);
    if (lobby) {
        buttons_.Click(iosPrivacyBtn.Get(), [this] { OpenPrivacyPolicy(); });
        buttons_.Click(iosServiceBtn.Get(), [this] { OpenTermsOfService(); });
    } else if (engine::Text* t = restartTxt.Get()) {
        t->SetText(Localization::GetText("UI_GiveUp"));
    }
    buttons_.Click(restartButton.Get(), [this] { OnClickRestart(); });
    buttons_.Click(returnLobbyButton.Get(), [this] { OnClickReturnLobby(); });
    buttons_.Click(giftSpot.Get(), [this] { OnGiftTouch(); });
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    audio.PlaySound("UI_CommonOpen");
    // Taps from before do not carry over into this opening. Raising the window number also makes a
    // timer that is still waiting find a number that no longer matches its own.
    giftTapCount_ = 0;
    ++giftWindow_;
}

void SettingUI::OnClose() {
    UIBase::OnClose();
    Audio().PlaySoundWithCooldown("UI_CommonClose", 0.2f);
}

void SettingUI::OnClickMusicToggle(bool on) {
    Audio().SetMusicMuted(!on);
}

void SettingUI::OnClickAudioToggle(bool on) {
    Audio().SetSoundMuted(!on);
}

void SettingUI::OnClickColorToggle(bool on) {
    ColorAssistSetting::Instance().SetOn(on);
}

void SettingUI::OnClickRestart() {
    const HomeServices* home = HomeServices::InLobby("getMode");
    // The mode only picks the wording: Explore has its own question, and any other mode, or no
    // home service at all, gets the Endless one.
    const GameMode mode = home ? home->GetMode() : GameMode::Simulator;
    const char* key = mode == GameMode::Explore ? "UI_GameUP_Alert" : "UI_EndlessGiveUp";
    if (auto* dialog = UIManager::Open<CommonDialogUI>()) {
        dialog->Setup2ButtonDialog(
            Localization::GetText("UI_Prompt"), Localization::GetText(key), [] { return ConfirmRestart(); }, nullptr);
    }
    Close();
}

bool SettingUI::ConfirmRestart() {
    if (HomeServices* flow = HomeServices::InLobby("restartRun")) flow->RestartRun();
    UIManager::Close<SettingUI>();
    return true;
}

const char* SettingUI::ReturnLobbyQuestion() {
    // An Endless run is saved where its round began, an Explore run when a node is completed. The Explore map
    // stays open through the node entered (hidden behind a fight's shop phase, beneath a trader): only the map
    // knows when no node is under way and nothing is left to lose; else what was done at the node and the
    // stage's income paid on entering it are undone.
    const UIBase* open = UIManager::Current().Get(ScreenNames::ExploreMapUI);
    if (!open) return ReturnLobbyKey;
    const auto* map = dynamic_cast<const IExploreMapScreen*>(open);
    if (!map) {
        engine::Log::Error("settings", "the open explore map screen does not say whether a node is under way");
        // When the map cannot tell, the player is asked the question for a node under way rather
        // than told that nothing is lost.
        return ExploreNodeReturnLobbyKey;
    }
    return map->NodeUnderWay() ? ExploreNodeReturnLobbyKey : MapReturnLobbyKey;
}

void SettingUI::OnClickReturnLobby() {
    // Chosen before the dialog opens, from the screens that are open at the tap.
    const char* key = ReturnLobbyQuestion();
    if (auto* dialog = UIManager::Open<CommonDialogUI>()) {
        dialog->Setup2ButtonDialog(
            Localization::GetText("UI_Prompt"), Localization::GetText(key),
            [] {
                if (HomeServices* home = HomeServices::InLobby("returnToLobby")) home->ReturnToLobby();
                UIManager::Close<SettingUI>();
                return true;
            },
            nullptr);
    }
    Close();
}

// The number is handed over by value and compared after the wait. If the first tap opens window 4
// and the eleventh raises it to 5, the timer for 4 wakes, finds 5 and leaves the count alone.
engine::Routine SettingUI::GiftWindow(std::uint64_t window) {
    co_await engine::WaitForSecondsRealtime{kGiftWindowSeconds};
    if (window == giftWindow_) giftTapCount_ = 0;
}

void SettingUI::OnGiftTouch() {
    const int before = giftTapCount_;
    giftTapCount_ = before + 1;
    // Taps 1 to 10 end here. Only the first starts a timer, so the five seconds run from that tap
    // and later taps do not extend them.
    if (giftTapCount_ < kGiftTaps) {
        if (before == 0) engine::StartRoutine(*this, GiftWindow(++giftWindow_));
        return;
    }
    // Window and count are reset before the profile is looked at, so a refused try also starts
    // again from zero.
    ++giftWindow_;
    giftTapCount_ = 0;
    const auto* data = LobbySystems::GetSystem<PlayerDataSystem>();
    if (!data || data->IsBugGiftUsed()) {
        UIManager::ShowTip(Localization::GetText("Bug_gift_error"));
        return;
    }
    if (auto* dialog = UIManager::Open<CommonDialogUI>()) {
        dialog->Setup1ButtonDialog(Localization::GetText("Bug_gift_title"),
                                   Localization::GetMultilineText("Bug_gift_desc"), [] { return GrantBugGift(); });
    }
    Close();
}

// The device's browser, as the shop's links open them (the game-services platform opens no page).
void SettingUI::OpenPrivacyPolicy() {
    DocumentLinks::OpenPrivacyPolicy(Platform());
}

void SettingUI::OpenTermsOfService() {
    DocumentLinks::OpenTermsOfService(Platform());
}

}  // namespace quillfen
