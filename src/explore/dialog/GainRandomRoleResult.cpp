/*
 * Swaps a randomly drawn role row for the first-star row of the same className and grants that
 * one, while the screen gets the drawn row. Every way out passes through SetResultInfo, so there
 * is a result to show even when nothing was granted.
 */
#include "explore/dialog/GainRandomRoleResult.h"

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "run/rewards/BattleRewardSystem.h"

namespace quillfen {

void GainRandomRoleResult::Execute(const DialogResultCfg& row) {
    DialogResultInfo info(row, false);
    std::vector<const RoleCfg*> rows;
    for (const RoleCfg* role : ConfigTables::GetAll<RoleCfg>()) {
        if (role) rows.push_back(role);  // a blank line's slot is no candidate
    }
    if (rows.empty()) {
        engine::Log::Error("ExploreDialog", "The role table has no rows to draw from");
        SetResultInfo(std::move(info));
        return;
    }
    const RoleCfg* drawn = RandomUtil::PickRandom(rows);
    // First-star ids are the className plus "_1", so a drawn row of className Archer grants
    // Archer_1 whatever its own star. The row is looked up before the grant, which keeps an id
    // without a row away from the rewards.
    const std::string firstStar = drawn->className + "_1";
    if (!ConfigTables::Get<RoleCfg>(firstStar)) {
        engine::Log::Error("ExploreDialog", "No first-star row " + firstStar + " for the drawn role " + drawn->id);
        SetResultInfo(std::move(info));
        return;
    }
    if (BattleRewardSystem* rewards = context ? context->Get<BattleRewardSystem>() : nullptr) {
        rewards->GrantItem(BattleItemEntry{BattleItemType::Role, firstStar, 1});
    } else {
        engine::Log::Error("ExploreDialog", "No reward system to grant " + firstStar);
    }
    info.payload = drawn;
    SetResultInfo(std::move(info));
}

}  // namespace quillfen
