#include "battle/board/BoardFeedback.h"

#include <string>
#include <utility>

#include "assets/AudioManager.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleScreens.h"

namespace quillfen {

namespace {
BoardFeedback::Handlers& Installed() {
    static BoardFeedback::Handlers handlers;
    return handlers;
}
}  // namespace

void BoardFeedback::SetHandlers(Handlers handlers) {
    Installed() = std::move(handlers);
}

void BoardFeedback::PlaySoundWithCooldown(std::string_view clip, float seconds) {
    if (Installed().playSoundWithCooldown) {
        Installed().playSoundWithCooldown(clip, seconds);
    } else {
        BattleRuntime::PlaySoundWithCooldown(clip, seconds);
    }
}

bool BoardFeedback::IsOnCooldown(std::string_view clip) {
    if (Installed().isOnCooldown) return Installed().isOnCooldown(clip);
    return AudioManager::Instance().IsOnCooldown(clip);
}

void BoardFeedback::ShowTip(const ISystemContainer* systems, std::string_view textKey) {
    if (IBattleScreens* screens = IBattleScreens::Find(systems, "ShowTip")) {
        screens->ShowTip(BattleRuntime::GetText(textKey));
    }
}


}  // namespace quillfen
