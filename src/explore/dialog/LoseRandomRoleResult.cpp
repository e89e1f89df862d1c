/*
 * Has the reward system remove a random role and publishes the row it hands back; the result is
 * published even when nothing was taken.
 */
#include "explore/dialog/LoseRandomRoleResult.h"

#include "core/ISystemContainer.h"
#include "run/rewards/BattleRewardSystem.h"

namespace quillfen {

void LoseRandomRoleResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    BattleRewardSystem* rewards = context ? context->Get<BattleRewardSystem>() : nullptr;
    if (const RoleCfg* lost = rewards ? rewards->TakeRandomRole() : nullptr) info.payload = lost;
    SetResultInfo(std::move(info));
}

}  // namespace quillfen
