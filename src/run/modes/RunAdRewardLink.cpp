#include "run/modes/RunAdRewardLink.h"

#include "battle/world/BattleModeSystem.h"
#include "battle/role/BattleRuntime.h"

namespace quillfen {

bool RunAdRewardLink::GrantToRunningBattle() {
    // A view may end between scenes (the start, the loading screen), with no battle to pay: the ad
    // reward system says so and still sends its reward event.
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>();
    if (mode == nullptr) return false;
    mode->GrantAdReward();
    return true;
}

}  // namespace quillfen
