// How the board asks for sounds, tips and the analytics of a full bench. Sounds
// go to the battle runtime's player and the audio manager's cooldowns, unless a
// handler is installed; tips and the analytics event go to the handlers that the
// battle scene installs while it lives (the UI manager's tip and the analytics
// facade). A tip or event with no handler is reported as a missing join, since
// the player would see nothing. Called by the cells and the board's role operations.
#pragma once

#include <functional>
#include <string_view>

namespace quillfen {

class BoardFeedback {
public:
    struct Handlers {
        // Plays the sound once unless it is cooling down, then cools it down for the seconds.
        std::function<void(std::string_view clip, float seconds)> playSoundWithCooldown;
        std::function<bool(std::string_view clip)> isOnCooldown;
        // Shows a tip with the text.
        std::function<void(std::string_view text)> showTip;
        // The analytics event "Battle" with "AddRole" = the role id.
        std::function<void(std::string_view roleId)> battleAddRole;
    };

    static void SetHandlers(Handlers handlers);
    static void PlaySoundWithCooldown(std::string_view clip, float seconds);
    static bool IsOnCooldown(std::string_view clip);
    // A tip with the text of the text-table key (through the battle runtime's text lookup).
    static void ShowTip(std::string_view textKey);
    static void AnalyticsBattleAddRole(std::string_view roleId);
};

}  // namespace quillfen
