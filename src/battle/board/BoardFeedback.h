// How the board asks for sounds, tips and the analytics of a full bench. The
// audio manager, the UI manager and the analytics facade install handlers at
// start-up; without one (headless, tests) a request does nothing and a sound is
// never cooling down. Called by the cells and the board's role operations.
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
        // Shows a tip with the text of a text-table key.
        std::function<void(std::string_view textKey)> showTip;
        // The analytics event "Battle" with "AddRole" = the role id.
        std::function<void(std::string_view roleId)> battleAddRole;
    };

    static void SetHandlers(Handlers handlers);
    static void PlaySoundWithCooldown(std::string_view clip, float seconds);
    static bool IsOnCooldown(std::string_view clip);
    static void ShowTip(std::string_view textKey);
    static void AnalyticsBattleAddRole(std::string_view roleId);
};

}  // namespace quillfen
