#include "run/modes/RunAdRewardLink.h"

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"

namespace quillfen {

bool RunAdRewardLink::GrantToRunningBattle() {
    BattleModeSystem* mode = BattleMono::GetSystem<BattleModeSystem>();
    if (mode == nullptr) return false;
    mode->GrantAdReward();
    return true;
}

}  // namespace quillfen
