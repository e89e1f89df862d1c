// How the board and the run's systems ask for sounds, tips and the analytics of
// a full bench. Sounds and their cooldowns go to the battle sounds registered in
// the running battle's container (IBattleSounds); with none there they are
// reported as a missing join. Tips
// and the analytics event go to the battle screens registered in the caller's
// container (IBattleScreens); with none there they are reported as a missing
// join, since the player would see nothing. Called by the cells, the board's role
// operations and the systems that refuse a purchase.
#pragma once

#include <string_view>

namespace quillfen {

class ISystemContainer;

class BoardFeedback {
public:
    // Plays the sound once unless it is cooling down, then cools it down for the seconds.
    static void PlaySoundWithCooldown(std::string_view clip, float seconds);
    static bool IsOnCooldown(std::string_view clip);
    // A tip with the text of the text-table key (through the battle runtime's text lookup), shown by the
    // battle screens of the container.
    static void ShowTip(const ISystemContainer* systems, std::string_view textKey);
};

}  // namespace quillfen
