// ScreenTrouble: the game's one answer to a screen that cannot be made, as
// when its bundle was damaged or removed while the game runs. The UI manager
// hands it every screen template that does not load (and the battle scene the
// battleground info its screens stand on); it tells the player with the
// screen-trouble notice, built in code so that it needs no bundle, and offers
// the way on:
// - back to the lobby, through the lobby container's home services as the
//   settings screen's "back to the lobby" goes: the run save stays as the
//   round's start left it, so the run can be continued once the files are whole;
//   over a lobby screen the message speaks of the player's saved progress and
//   of the screen opening again, since no run is being played there;
// - when the lobby's own home screen is what cannot open, there is no lobby to
//   go back to: the notice names the file and the way on ends the game
//   (the device's Quit), which says why as it exits.
// The loading screen is a cover the scene change goes on without: its failure
// is the manager's error line only, so the way back is never blocked by it.
// One notice at a time: what fails while one is shown is only logged.
//
// The game's root holds one while it runs: it listens to the UI manager's
// ScreenUnmade from its making to its end. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/EventCenter.h"

namespace quillfen {

class UIManager;

class ScreenTrouble {
public:
    static constexpr std::string_view kChannel = "ui";
    static constexpr std::string_view kTitleKey = "UI_ScreenTrouble_Title";
    static constexpr std::string_view kBackKey = "UI_ScreenTrouble_Back";
    static constexpr std::string_view kLobbyBackKey = "UI_ScreenTrouble_LobbyBack";
    static constexpr std::string_view kBackButtonKey = "UI_Setting_ReturnLobby";
    static constexpr std::string_view kNoLobbyKey = "UI_ScreenTrouble_NoLobby";
    static constexpr std::string_view kQuitButtonKey = "UI_ScreenTrouble_Quit";

    // Tells on `ui` every template published as unmade while this lives.
    explicit ScreenTrouble(UIManager& ui);
    ScreenTrouble(const ScreenTrouble&) = delete;
    ScreenTrouble& operator=(const ScreenTrouble&) = delete;

    // The bundle file that holds the template, as the player can find it.
    static std::string FileOf(std::string_view templatePath);

private:
    void OnUnmade(const std::string& templatePath);

    UIManager& ui_;
    EventSubscriptions subscriptions_;
};

}  // namespace quillfen
