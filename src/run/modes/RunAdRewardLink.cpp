#include "run/modes/RunAdRewardLink.h"

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "services/AdRewardSystem.h"

namespace quillfen {

void RunAdRewardLink::Install() {
    AdRewardSystem::Links links = AdRewardSystem::GetLinks();
    links.grantRunReward = &RunAdRewardLink::GrantToRunningBattle;
    AdRewardSystem::SetLinks(links);
}

bool RunAdRewardLink::GrantToRunningBattle() {
    BattleModeSystem* mode = BattleMono::GetSystem<BattleModeSystem>();
    if (mode == nullptr) return false;
    mode->GrantAdReward();
    return true;
}

}  // namespace quillfen
