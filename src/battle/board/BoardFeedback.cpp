/*
 * Forwards sound and tip requests to the services registered for the battle and keeps no state of
 * its own.
 */
#include "battle/board/BoardFeedback.h"

#include <string>

#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleSounds.h"

namespace quillfen {

void BoardFeedback::PlaySoundWithCooldown(std::string_view clip, float seconds) {
    BattleRuntime::PlaySoundWithCooldown(clip, seconds);
}

bool BoardFeedback::IsOnCooldown(std::string_view clip) {
    // Without registered sounds the answer is false, so a caller sees the clip as ready to play.
    const IBattleSounds* sounds = IBattleSounds::Find(BattleRuntime::GetSystems(), "IsOnCooldown");
    return sounds && sounds->IsOnCooldown(clip);
}

void BoardFeedback::ShowTip(const ISystemContainer* systems, std::string_view textKey) {
    if (IBattleScreens* screens = IBattleScreens::Find(systems, "ShowTip")) {
        screens->ShowTip(BattleRuntime::GetText(textKey));
    }
}


}  // namespace quillfen
