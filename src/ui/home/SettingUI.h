// SettingUI: the settings screen: music, sound effects and colour assist
// switches, stored by their services and in effect at once. In the lobby it
// offers the privacy policy and terms of service pages; during a run, giving
// the run up and going back to the lobby. Eleven taps on the gift spot within
// 5 s offer the one-time apology gift. Each switch shows its state in words
// ("On", "Off") beside it and in its track's colour.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/SliderButton.h"

namespace quillfen {

class AudioManager;

class SettingUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "SettingUI";
    static constexpr int kGiftTaps = 11;
    static constexpr float kGiftWindowSeconds = 5.0f;
    static constexpr std::int32_t kGiftGems = 1000;
    // The return-to-lobby question in an Endless round's shop phase, on the explore map, and at an Explore node
    // being played (a fight's shop phase, the map hidden behind it; a trader): each says what the resumed run
    // keeps and what it does not.
    static constexpr const char* ReturnLobbyKey = "UI_Setting_ReturnLobby_Alert";
    static constexpr const char* MapReturnLobbyKey = "UI_Setting_ReturnLobby_MapAlert";
    static constexpr const char* ExploreNodeReturnLobbyKey = "UI_Setting_ReturnLobby_ExploreAlert";
    // The question's text key for where the player stands now.
    static const char* ReturnLobbyQuestion();

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickMusicToggle(bool on);
    void OnClickAudioToggle(bool on);
    void OnClickColorToggle(bool on);
    void OnClickRestart();
    // The give-up dialog's OK: the run is given up and a settings screen still open closes; true closes the
    // dialog. It reaches no screen of its own, so it holds when the screen has closed before the answer.
    static bool ConfirmRestart();
    void OnClickReturnLobby();
    void OnGiftTouch();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();

    // Test seam: the settings tests count the taps on the gift code button.
    int GiftTapCount() const { return giftTapCount_; }

    // Shows a switch's state: its track's colour and its state text (either may be missing).
    static void ShowSwitchState(SliderButton* slider, engine::Text* state);
    static constexpr engine::Color SwitchOnColor{0.2f, 0.55f, 0.3f, 1.0f};
    static constexpr engine::Color SwitchOffColor{0.3f, 0.3f, 0.36f, 1.0f};

    engine::ComponentRef<SliderButton> musicSliderButton;
    engine::ComponentRef<SliderButton> audioSliderButton;
    engine::ComponentRef<SliderButton> colorSliderButton;
    engine::NodeHandle restartBtn;
    engine::ComponentRef<engine::Text> restartTxt;
    engine::NodeHandle returnLobbyBtn;
    engine::NodeHandle iosDetailGroup;
    engine::ComponentRef<engine::Button> iosPrivacyBtn;
    engine::ComponentRef<engine::Button> iosServiceBtn;
    // The buttons the layout binds to the handlers above.
    engine::ComponentRef<engine::Button> restartButton;
    engine::ComponentRef<engine::Button> returnLobbyButton;
    engine::ComponentRef<engine::Button> giftSpot;
    engine::ComponentRef<engine::Button> closeBtn;
    // The state texts beside the three switches.
    engine::ComponentRef<engine::Text> musicStateTxt;
    engine::ComponentRef<engine::Text> audioStateTxt;
    engine::ComponentRef<engine::Text> colorStateTxt;

private:
    ButtonBindings buttons_;
    // The audio manager of the UI manager that opened the screen (the game has one).
    AudioManager& Audio() const;
    engine::Routine GiftWindow(std::uint64_t window);

    int giftTapCount_ = 0;
    // Raised when a window ends early, so its timer does nothing when it runs out.
    std::uint64_t giftWindow_ = 0;
};

}  // namespace quillfen
